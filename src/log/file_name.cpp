/*
 * Builds a save dialog's proposed file name, lowering the call and the extension and replacing
 * path separators.
 */
#include "log/file_name.h"

#include "log/call_sign.h"

namespace kestavola {

std::string ProposeFileName(const std::string& callSign, const std::string& extension) {
  std::string name = callSign + extension;
  for (char& c : name) {
    c = AsciiLower(c);
    if (c == '/' || c == '\\') c = '_';
  }
  return name;
}

}  // namespace kestavola
