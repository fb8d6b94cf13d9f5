# The core, the file layer and their tests as Windows programs (the `windows`
# preset): as mingw-w64-shared.cmake, with the compiler's own libraries linked
# in, so each program is one file that Wine (or Windows) starts without DLLs
# beside it.
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64-shared.cmake")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
