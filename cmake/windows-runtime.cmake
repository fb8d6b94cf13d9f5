# What kestavola.exe needs beside it on Windows, put into the build's bin
# folder: Qt's DLLs and plugins, the compiler's runtime DLLs, Qt's Polish texts
# and a qt.conf that sends Qt to them. That folder is the program as the zip
# and the installer carry it (scripts/windows-package.sh); the offscreen
# plugin and the test DLL are there for the window tests only.
set(runtime_dir ${CMAKE_BINARY_DIR}/bin)

# The compiler's runtime (the -posix threads model's libwinpthread).
set(runtime_dlls)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    find_file(path_${dll} ${dll} PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH)
    set(path ${path_${dll}})
  endif()
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "No ${dll} for ${CMAKE_CXX_COMPILER}")
  endif()
  list(APPEND runtime_dlls ${path})
endforeach()

set(qt_dlls)
foreach(module Core Gui Widgets Network Test)
  list(APPEND qt_dlls ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/Qt6${module}.dll)
endforeach()
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})

# A .qm file is the same on every system: the host's Qt gives the Polish one.
find_file(KESTAVOLA_QTBASE_PL qtbase_pl.qm
          PATHS ${QT_HOST_PATH}/share/qt6/translations /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KESTAVOLA_QTBASE_PL)
  message(FATAL_ERROR "No qtbase_pl.qm (Debian: apt-get install qt6-translations-l10n)")
endif()

file(WRITE ${CMAKE_BINARY_DIR}/qt.conf.in "[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n")
add_custom_target(windows_runtime
  COMMAND ${CMAKE_COMMAND} -E make_directory ${runtime_dir}/platforms ${runtime_dir}/styles ${runtime_dir}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${runtime_dlls} ${qt_dlls} ${runtime_dir}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_plugins}/platforms/qwindows.dll
          ${qt_plugins}/platforms/qoffscreen.dll ${runtime_dir}/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_plugins}/styles/qwindowsvistastyle.dll ${runtime_dir}/styles
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KESTAVOLA_QTBASE_PL} ${runtime_dir}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_BINARY_DIR}/qt.conf.in ${runtime_dir}/qt.conf
  VERBATIM)
add_dependencies(kestavola windows_runtime)
