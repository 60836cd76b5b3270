// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/explore_model_line.hpp"

#include "thermo/model_text.hpp"
#include "ui/selected_system.hpp"

#include <stdexcept>

namespace ui {

QString explore_model_line() {
    if (!own_mixture_selected()) {
        return {};
    }
    try {
        return "Model: " + QString::fromStdString(thermo::model_text(selected_mixture().model));
    } catch (const std::out_of_range&) {
        return {};
    }
}

} // namespace ui
