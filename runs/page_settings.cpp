// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/page_settings.hpp"

#include "ui/number_input.hpp"

#include <optional>

namespace runs {

double number(ui::NumberInput* input, const QString& setting) {
    const std::optional<double> value = input->get();
    if (!value) {
        throw NotANumber{setting};
    }
    return *value;
}

} // namespace runs
