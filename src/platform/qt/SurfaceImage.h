// A core image as a Qt image.
#pragma once

#include <QImage>

#include "render/Image.h"

// The same pixels as a 32-bit RGB image.
QImage SurfaceImage(const Image &image);
