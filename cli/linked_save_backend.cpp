// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/linked_save_backend.hpp"

#include "cli/lab_files.hpp"
#include "cli/save_results.hpp"

namespace cli {

const SaveBackend& linked_save_backend() {
    // The function-local static is built on the first call and shared after that. The function
    // pointers are listed in the order of SaveBackend's members.
    static const SaveBackend backend{&save_target_refusal, &save_diagram, &save_point,
                                     &save_mccabe_thiele, &save_isothermal, &save_lab};
    return backend;
}

} // namespace cli
