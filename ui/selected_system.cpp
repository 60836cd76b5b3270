// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/selected_system.hpp"

#include "ui/dropdown.hpp"
#include "ui/simulation_page.hpp"

namespace ui {

QString selected_system_name() {
    return comp1_select->get() + "-" + comp2_select->get();
}

const thermo::Mixture& selected_mixture() {
    return thermo::resolve_system(selected_system_name().toStdString());
}

} // namespace ui
