// A read Cabrillo file put into the log and the windows as the load
// does it: for "Ładuj plik Cabrillo", the log given at start and the log
// restored from the journal.
#pragma once

#include <string>
#include <string_view>

#include "log/cabrillo.h"

namespace kestavola {

class Program;

// Puts a read log into the log and the windows and ends in the confirmed
// state. Nothing of it fails: what cannot be read from the last contact
// leaves its field as it was.
void LoadCabrilloLog(Program& program, LoadedCabrillo log);
// The same for a file's bytes.
void LoadCabrilloLog(Program& program, std::string_view fileBytes);

}  // namespace kestavola
