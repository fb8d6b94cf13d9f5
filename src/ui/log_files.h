// The Cabrillo log between the windows and the file: a read file put into
// the log and the windows as the load does it.
#pragma once

#include <string>

#include "log/cabrillo.h"

namespace kestavola {

class Program;

// Puts a file's log into the log and the windows and ends in the confirmed
// state. Everything that can fail is read first: a last contact whose minutes
// or VHF serial number are not a number throws ConversionError and changes
// nothing. The bytes become the log's text.
void LoadCabrilloLog(Program& program, std::string fileBytes);

}  // namespace kestavola
