// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The start-up benchmark's stopwatch: the process ends as soon as its window is first painted.
#pragma once

class QWidget;

namespace ui {

// Set in the environment of a program whose start-up is being timed.
inline constexpr const char* kExitAfterFirstPaintVariable = "BREVANT_EXIT_AFTER_FIRST_PAINT";

// When kExitAfterFirstPaintVariable is set, ends the process with status 0 once `window` and
// all its children have been painted for the first time; otherwise does nothing. The exit
// skips the teardown, so the time from launch to exit is the time to the first painted window.
void exit_after_first_paint_if_asked(QWidget& window);

} // namespace ui
