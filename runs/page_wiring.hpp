// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

namespace runs {

// Connects the Explore, Lab Data and Practice pages of the window just built (their buttons,
// choices and the Explore page's new context) to their commands, as the program is put together.
// Once per window.
void connect_pages();

} // namespace runs
