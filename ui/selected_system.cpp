// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/selected_system.hpp"

#include "ui/dropdown.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/simulation_page.hpp"

#include <stdexcept>

namespace ui {

bool own_mixture_selected() {
    return sys_type_select->get() == kOwnMixtureType;
}

QString selected_system_name() {
    if (own_mixture_selected()) {
        return comp1_select->get();
    }
    return comp1_select->get() + "-" + comp2_select->get();
}

const thermo::Mixture& selected_mixture() {
    if (own_mixture_selected()) {
        const thermo::Mixture* mixture = opened_mixture(comp1_select->get());
        if (mixture == nullptr) {
            throw std::out_of_range("no opened mixture " + comp1_select->get().toStdString());
        }
        return *mixture;
    }
    return thermo::resolve_system(selected_system_name().toStdString());
}

} // namespace ui
