// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/selected_system.hpp"

#include "thermo/typed_names.hpp"
#include "ui/dropdown.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/simulation_page.hpp"

#include <stdexcept>

namespace ui {

// True only while the type selector shows the Own Mixture entry.
bool own_mixture_selected() {
    return sys_type_select->get() == kOwnMixtureType;
}

// A built-in pair joins the two selectors with a hyphen, "Ethanol" and "Water" giving
// "Ethanol-Water"; an opened mixture is named by the first selector alone.
QString selected_system_name() {
    if (own_mixture_selected()) {
        return comp1_select->get();
    }
    return comp1_select->get() + "-" + comp2_select->get();
}

const thermo::Mixture* find_selected_mixture() {
    if (own_mixture_selected()) {
        // Looked up by the first selector's text among the opened mixtures.
        return opened_mixture(comp1_select->get());
    }
    return thermo::find_system(selected_system_name().toStdString());
}

const thermo::Mixture& selected_mixture() {
    const thermo::Mixture* mixture = find_selected_mixture();
    if (mixture == nullptr) {
        // The message carries the name, as selected_system_name gives it, that matched nothing.
        throw std::out_of_range("no system " + selected_system_name().toStdString());
    }
    return *mixture;
}

} // namespace ui
