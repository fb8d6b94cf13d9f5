# Windows programs built with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix)
# and run here under Debian's Wine (wine64). The compiler's runtime stays in
# its DLLs: Qt for Windows is built with this file too, and a program that
# loads Qt's DLLs must share one C++ runtime with them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Packages found under the compiler's root and under the prefixes given
# (Qt for Windows in its cache), never the Linux ones.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 lives off PATH; ctest starts each test program through it.
find_program(KESTAVOLA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KESTAVOLA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${KESTAVOLA_WINE}")
endif()
