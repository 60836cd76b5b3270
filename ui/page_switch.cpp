// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/page_switch.hpp"

namespace ui {

namespace {
int open_switches = 0; // GUI thread only
} // namespace

PageSwitch::PageSwitch() {
    ++open_switches;
}

PageSwitch::~PageSwitch() {
    --open_switches;
}

bool PageSwitch::in_progress() {
    return open_switches > 0;
}

} // namespace ui
