// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

namespace ui {

// Raising another page hides the one that holds the keyboard focus, and the toolkit then
// moves the focus away from a field the user never left. While a PageSwitch exists the
// fields know that a focus-out is not the user leaving them.
class PageSwitch {
public:
    PageSwitch();
    ~PageSwitch();
    PageSwitch(const PageSwitch&) = delete;
    PageSwitch& operator=(const PageSwitch&) = delete;

    // True while the main window is changing its raised page.
    static bool in_progress();
};

} // namespace ui
