// A PDF file as the print device, for printing without a dialog or a display.
#pragma once

#include <memory>
#include <string>

#include "platform/PrintSurface.h"

// Portrait pages whose printable area is the whole sheet. Where no Qt application runs yet
// (the command-line program), the surface runs one on the offscreen platform for its life.
// A file that cannot be written puts the reason in *error (when given).
std::unique_ptr<PrintSurface> OpenPdfPrintSurface(const std::string &path, PaperSize paper = PaperSize::Letter,
                                                  std::string *error = nullptr);
// The same pages, the finished file's bytes put in `bytes` when the document ends.
std::unique_ptr<PrintSurface> OpenPdfBytesSurface(std::string &bytes, PaperSize paper = PaperSize::Letter);
