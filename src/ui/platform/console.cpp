/*
 * On Windows, attaches to the starting console unless output already has a handle, and switches
 * that console to UTF-8, putting back its earlier code page at exit; on other systems it does
 * nothing.
 */
#include "ui/platform/console.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace kestavola {

#ifdef _WIN32

namespace {
UINT consoleCodePage = 0;
}

void UseParentConsole() {
  // A standard handle already present means output goes to a file or pipe, which is left as it is.
  const bool redirected = GetStdHandle(STD_OUTPUT_HANDLE) != nullptr || GetStdHandle(STD_ERROR_HANDLE) != nullptr;
  if (!redirected && AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
  }
  if (const UINT page = GetConsoleOutputCP(); page != 0 && page != CP_UTF8) {
    // Kept at namespace scope because the atexit callback cannot capture anything.
    consoleCodePage = page;
    SetConsoleOutputCP(CP_UTF8);
    std::atexit([] { SetConsoleOutputCP(consoleCodePage); });
  }
}

#else

void UseParentConsole() {}

#endif

}  // namespace kestavola
