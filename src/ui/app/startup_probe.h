// The start-up benchmark's view of a real start: with KESTAVOLA_QUIT_AT_FIRST_PAINT
// set in its environment, the program writes "painted" to standard output as
// soon as its main window has been painted for the first time, and ends
// there and then. Without it nothing changes.
#pragma once

namespace kestavola {

class Program;

void QuitAtFirstPaintIfAsked(Program& program);

}  // namespace kestavola
