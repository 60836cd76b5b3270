// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/save_module_loader.hpp"

#include "cli/save_backend.hpp"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace cli {

namespace {

using Entry = const SaveBackend* (*)();

std::filesystem::path program_folder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

// The module, or nullptr with the reason when there is none or it fails to load.
const SaveBackend* load_save_module(std::string& why) {
    const std::filesystem::path folder = program_folder();
    for (const char* relative : {BREVANT_SAVE_MODULE, BREVANT_INSTALLED_SAVE_MODULE}) {
        const std::filesystem::path path = folder / relative;
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(path, ignored)) {
            continue;
        }
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            why = "the saving library " + path.string() + " cannot be loaded: " + ::dlerror();
            return nullptr;
        }
        // POSIX guarantees that a function's address survives this conversion.
        const auto entry = reinterpret_cast<Entry>(::dlsym(module, "brevant_cli_save_backend"));
        if (!entry) {
            why = "the saving library " + path.string() + " has no saving functions";
            return nullptr;
        }
        return entry();
    }
    return nullptr;
}

} // namespace

void use_save_module() {
    use_save_backend_loader(&load_save_module);
}

} // namespace cli
