# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
# What the core links besides the standard library, under one name for both builds:
# brevant_cminpack, nlohmann_json::nlohmann_json and GTest::gtest / GTest::gtest_main.
# Natively they are Debian's packages; the WebAssembly build compiles their sources itself.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/wasm_dependencies.cmake)
  return()
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(CMINPACK REQUIRED IMPORTED_TARGET cminpack)
add_library(brevant_cminpack INTERFACE)
target_link_libraries(brevant_cminpack INTERFACE PkgConfig::CMINPACK)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(GTest REQUIRED)

# Native programs need nothing extra to run; see wasm_dependencies.cmake.
function(brevant_node_program target)
endfunction()
