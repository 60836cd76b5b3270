// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/mixture.hpp"

#include <QString>

namespace ui {

// The system the simulation page's selectors name: a built-in pair by its key "Comp1-Comp2"
// (in the order of the two selectors), or under "Own Mixture" the opened mixture the first
// selector names. Every run, view and page reads its system here, once, at its start, so that a
// new kind of system changes this one place. Throws std::out_of_range when the selectors name no
// known system.
const thermo::Mixture& selected_mixture();

// The same, or nullptr while the selectors name no known system (they do for a moment while the
// simulator page changes them): for the headings and labels that only show the selection.
const thermo::Mixture* find_selected_mixture();

// The name runs show and save for the selection: the built-in key ("Ethanol-Water"), or the
// mixture's own name.
QString selected_system_name();

// Whether the selection is an opened mixture rather than a built-in pair: its saved blocks then
// record its model.
bool own_mixture_selected();

} // namespace ui
