#include "log/file_name.h"

namespace kestavola {

std::string ProposeFileName(const std::string& callSign, const std::string& extension) {
  std::string name = callSign + extension;
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '/' || c == '\\') c = '_';
  }
  return name;
}

}  // namespace kestavola
