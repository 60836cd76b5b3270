# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
# What only the WebAssembly build checks: brevant-cli under node prints the native program's
# bytes. The native program comes from the preset release's build folder unless told otherwise.
set(BREVANT_NATIVE_CLI ${PROJECT_SOURCE_DIR}/build/bin/brevant-cli
    CACHE FILEPATH "The native brevant-cli that the WebAssembly build's output is compared with")
add_test(NAME wasm_cli_matches_native
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/cli/wasm_matches_native.py
                 ${BREVANT_NATIVE_CLI} $<TARGET_FILE:brevant-cli> ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(wasm_cli_matches_native PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)

# The page's first module (ES module, as the page loads it) loads under node and answers in memory.
add_test(NAME wasm_core_module
         COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${CMAKE_CURRENT_SOURCE_DIR}/cli/core_module_test.mjs
                 $<TARGET_FILE_DIR:brevant-page-core-lite>)
set_tests_properties(wasm_core_module PROPERTIES REQUIRED_FILES $<TARGET_FILE:brevant-page-core-lite>)

# The full module, once handed the compound table, answers library commands as brevant-cli does.
add_test(NAME wasm_library_module
         COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${CMAKE_CURRENT_SOURCE_DIR}/cli/library_module_test.mjs
                 $<TARGET_FILE_DIR:brevant-page-core> ${BREVANT_NATIVE_CLI}
                 ${PROJECT_SOURCE_DIR}/thermo/data/compound-library.tsv)
set_tests_properties(wasm_library_module PROPERTIES REQUIRED_FILES $<TARGET_FILE:brevant-page-core>)

# The full module's view bindings answer a refused command line with the refusal as its value.
add_test(NAME wasm_binding_refusals
         COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${CMAKE_CURRENT_SOURCE_DIR}/cli/binding_refusals_test.mjs
                 $<TARGET_FILE_DIR:brevant-page-core>)
set_tests_properties(wasm_binding_refusals PROPERTIES REQUIRED_FILES $<TARGET_FILE:brevant-page-core>)
