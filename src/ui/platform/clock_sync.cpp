// Whether the computer's clock is kept synchronised. On Linux the kernel
// knows: an NTP client that has the clock in hand clears STA_UNSYNC, and the
// clock state is TIME_ERROR while it has not. Asking changes nothing (no
// mode bits set), so it needs no rights. Elsewhere the program cannot tell.
#include "ui/platform/qt_platform.h"

#ifdef __linux__
#include <sys/timex.h>
#endif

namespace kestavola {

ClockSync QtPlatform::ClockSynchronisation() {
#ifdef __linux__
  timex state{};
  const int clock = ntp_adjtime(&state);
  if (clock == -1) return ClockSync::Unknown;
  return clock == TIME_ERROR || (state.status & STA_UNSYNC) ? ClockSync::NotSynchronised : ClockSync::Synchronised;
#else
  return ClockSync::Unknown;
#endif
}

}  // namespace kestavola
