# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
# Fails when a file of the core includes a Qt header or a folder built on Qt: the core (thermo/,
# inputs/ and brevant-cli's commands and renderings) must build with emscripten, where there is no Qt.
# Run as: cmake -DSOURCE_DIR=<repository> -P core_includes_no_qt.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB core_files ${SOURCE_DIR}/thermo/*.cpp ${SOURCE_DIR}/thermo/*.hpp ${SOURCE_DIR}/inputs/*.cpp
     ${SOURCE_DIR}/inputs/*.hpp ${SOURCE_DIR}/inputs/files/*.cpp ${SOURCE_DIR}/inputs/files/*.hpp
     ${SOURCE_DIR}/cli/*.cpp ${SOURCE_DIR}/cli/*.hpp)
# brevant-cli's adapters to the desktop libraries: saving (the lab command's files too).
set(adapters cli/save_results.cpp cli/save_results.hpp cli/save_through.hpp cli/lab_save.cpp)
set(qt_include "#[ \t]*include[ \t]*[<\"](Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>\"]*)[>\"]")
set(desktop_include "#[ \t]*include[ \t]*[<\"](xlsx|storage|figures|results|ui|runs)/")
set(offending "")
foreach(file ${core_files})
  file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
  if(name IN_LIST adapters)
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "${qt_include}" OR line MATCHES "${desktop_include}")
      list(APPEND offending "${name}: ${line}")
    endif()
  endforeach()
endforeach()
if(offending)
  list(JOIN offending "\n  " text)
  message(FATAL_ERROR "files of the core include Qt or a desktop library:\n  ${text}")
endif()
list(LENGTH core_files count)
message(STATUS "${count} files of the core checked, none includes Qt")
