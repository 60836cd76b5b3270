// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "runs/run_state.hpp"

namespace runs {

// Connects the Explore, Lab Data and Practice pages of the window just built (their buttons,
// choices and the Explore page's new context) to their commands, as the program is put together.
// Once per window; `state`, the window's run state, lives as long as the window.
void connect_pages(RunState& state);

} // namespace runs
