// The console the command line prints to. On Windows the program is a
// windowed program, which has none of its own: --help, --check and --adif
// print into the console it was started from, in UTF-8 (Polish letters whole)
// while it runs, and that console gets back its code page at the end.
// Output sent to a file or a pipe goes there unchanged; on Linux nothing
// changes.
#pragma once

namespace kestavola {

void UseParentConsole();

}  // namespace kestavola
