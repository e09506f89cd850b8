// File names as messages, titles and standard error show them.
#pragma once

#include <string>
#include <string_view>

// The name with each control character (C0, DEL and the C1 range) and each byte that is not
// UTF-8 written as \xHH, so that a name cannot move the cursor, colour a terminal or fake a
// line of a message. Other characters, a backslash among them, stay as they are.
std::string PrintableName(std::string_view name);
