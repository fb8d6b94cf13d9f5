#pragma once

#include <string>

namespace kestavola {

// The name proposed in a save dialog: the call sign with A-Z made small, then
// the extension; every "/" and "\" becomes "_" so the name never points into a
// folder.
std::string ProposeFileName(const std::string& callSign, const std::string& extension);

}  // namespace kestavola
