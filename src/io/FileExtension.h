// The extension rule of Save As and the exports: "gwd", "dxf" or "jpg" forced on a chosen name.
#pragma once

#include <string>

// Applied to the file name only, never to a folder in the path: when the fourth character
// from the end of the name is ".", the last three characters become the extension,
// otherwise "." and the extension are appended. bridge.txt and bridge give bridge.gwd,
// bridge.ab gives bridge.ab.gwd, and a.b/c gives a.b/c.gwd.
std::string ApplyExtension(const std::string &path, const std::string &extension);
