# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
# The core's dependencies for emscripten, none of them an emscripten "port" (ports download at
# build time). Everything fetched or linked lands below the build folder, never in the sources.
set(BREVANT_DEPS_DIR ${CMAKE_BINARY_DIR}/_deps)
enable_language(C)

# C++ exceptions as WebAssembly exceptions: without this a throw reaches JavaScript as a bare
# number and no catch block runs. Every object, GoogleTest's too, is compiled so.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# cminpack from Debian's source package; only the routines the core calls and theirs.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-cminpack-source ${BREVANT_DEPS_DIR}/cminpack
                RESULT_VARIABLE cminpack_fetched)
if(NOT cminpack_fetched EQUAL 0)
  message(FATAL_ERROR "cminpack's sources could not be fetched (see above); run scripts/install-deps")
endif()
set(CMINPACK_SOURCE_DIR ${BREVANT_DEPS_DIR}/cminpack/src)
set(cminpack_routines hybrd dogleg enorm fdjac1 qrfac qform r1updt r1mpyq dpmpar lmder lmpar
                      qrsolv covar1)
list(TRANSFORM cminpack_routines PREPEND ${CMINPACK_SOURCE_DIR}/)
list(TRANSFORM cminpack_routines APPEND .c)
add_library(brevant_cminpack STATIC ${cminpack_routines})
target_include_directories(brevant_cminpack SYSTEM PUBLIC ${CMINPACK_SOURCE_DIR})
target_compile_options(brevant_cminpack PRIVATE -w) # not our code: its warnings are not ours to fix

# nlohmann json from Debian's header-only package, through a folder that holds nothing else:
# -I/usr/include would put glibc's headers before emscripten's.
set(json_include ${BREVANT_DEPS_DIR}/json-include)
file(MAKE_DIRECTORY ${json_include})
if(NOT EXISTS ${json_include}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${json_include}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_include})

# GoogleTest from the sources Debian's libgtest-dev ships.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${BREVANT_DEPS_DIR}/googletest EXCLUDE_FROM_ALL)
if(NOT TARGET GTest::gtest) # GoogleTest 1.11 and later name them so themselves
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()

# A program run under node (the tests, brevant-cli): it reads and writes the real file system
# (test fixtures) and returns its exit code to the shell.
function(brevant_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
endfunction()
