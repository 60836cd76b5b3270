// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/explore_model_line.hpp"

#include "thermo/model_text.hpp"
#include "ui/selected_system.hpp"


namespace ui {

// The result is empty for a built-in pair and also when the selected mixture cannot be found, so
// the heading then gains no model line.
QString explore_model_line() {
    if (!own_mixture_selected()) {
        return {};
    }
    const thermo::Mixture* mixture = find_selected_mixture();
    return mixture == nullptr
               ? QString()
               : "Model: " + QString::fromStdString(thermo::model_text(mixture->model));
}

} // namespace ui
