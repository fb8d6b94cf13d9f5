// The Cabrillo log between the windows and the file: the header as the save
// writes it, and a read file put into the windows as the load does it.
#pragma once

#include <string>
#include <string_view>

#include "log/cabrillo.h"

namespace kestavola {

class Program;

// The header values as they stand in the windows.
CabrilloHeader GatherCabrilloHeader(Program& program);

// Puts a file's log into the windows and ends in the confirmed state.
// Everything that can fail is read first: a last contact whose minutes or
// VHF serial number are not a number throws ConversionError and changes nothing.
void LoadCabrilloLog(Program& program, std::string_view fileBytes);

}  // namespace kestavola
