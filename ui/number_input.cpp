// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/number_input.hpp"

#include "thermo/numbers.hpp"
#include "thermo/view_inputs.hpp"

#include <QLineEdit>

namespace ui {

namespace {

// The one text form shared by the starting default, the bounds in the range message and the values
// put back on focus-out.
QString number_text(double value) {
    return QString::fromStdString(thermo::shortest_text(value));
}

} // namespace

NumberInput::NumberInput(QWidget* parent, double default_value, double maximum, double minimum,
                         const QString& text, int width)
    : LabelledEntry(parent, text, number_text(default_value), width), default_(default_value),
      maximum_(maximum), minimum_(minimum) {}

// Validation runs only for the message and look it leaves; with bounds 0 to 100, a typed "150"
// still returns 150.
std::optional<double> NumberInput::get() {
    number_validation();
    return entered_number();
}

bool NumberInput::number_validation() {
    const std::optional<double> value = entered_number();
    if (!value) {
        return reject(QStringLiteral("Invalid Number"));
    }
    // Both bounds are inclusive: a value equal to the maximum passes.
    if (*value > maximum_ || *value < minimum_) {
        return reject(
            QStringLiteral("Range: %1-%2").arg(number_text(minimum_), number_text(maximum_)));
    }
    return accept();
}

// Text that is no number gets the default back. A number outside the bounds is clamped, so "-5"
// with bounds 0 to 100 becomes "0". Under keep_out_of_range, that number stays, its message is
// shown and the early return keeps the looks from being cleared.
void NumberInput::entry_FocusOut_handler() {
    set_focus_flag(false);
    const std::optional<double> value = entered_number();
    if (!value) {
        set_entry_text(default_);
    } else if (keeps_out_of_range_ && (*value < minimum_ || *value > maximum_)) {
        number_validation();
        return;
    } else if (*value < minimum_) {
        set_entry_text(minimum_);
    } else if (*value > maximum_) {
        set_entry_text(maximum_);
    }
    clear_looks();
}

QString NumberInput::entry_value() const {
    return line_edit()->text();
}

std::optional<double> NumberInput::entered_number() const {
    return thermo::parse_decimal(line_edit()->text().toStdString());
}

void NumberInput::set_entry_text(double value) {
    line_edit()->setText(number_text(value));
}

NumberInput* model_number_input(QWidget* parent, std::string_view option, const QString& text,
                                int width) {
    // The core's bounds are passed maximum first, in the constructor's order.
    const thermo::NumberBounds bounds = thermo::input_field(option).bounds;
    return new NumberInput(parent, thermo::initial_number(option), bounds.max, bounds.min, text,
                           width);
}

} // namespace ui
