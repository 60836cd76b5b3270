// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "ui/labelled_entry.hpp"

#include <optional>
#include <string_view>

namespace ui {

// A labelled entry for a number between `minimum` and `maximum` (both inclusive). Typing shows
// what is wrong below the entry; leaving the entry puts a number within the bounds back.
class NumberInput : public LabelledEntry {
    Q_OBJECT
public:
    // The maximum comes before the minimum. The entry starts with the shortest decimal text
    // of `default_value`, which also replaces a text that is no number on focus-out.
    NumberInput(QWidget* parent, double default_value, double maximum, double minimum,
                const QString& text, int width = 30);

    // Checks the text (for the message and look it leaves) and returns its value, in range or
    // not; empty when the text is no number.
    std::optional<double> get();

    // True when the text is a number within the bounds; otherwise shows why and returns false.
    bool number_validation();
    // Leaving the entry then keeps a number outside the bounds, with its message, for the run to
    // refuse: a value the user typed is never silently replaced by another one they did not.
    void keep_out_of_range() { keeps_out_of_range_ = true; }
    void entry_FocusOut_handler() override;

    double maximum() const { return maximum_; }
    double minimum() const { return minimum_; }
    double default_value() const { return default_; }
    QLineEdit* entry() const { return line_edit(); }
    QString entry_value() const;

protected:
    bool check() override { return number_validation(); }

private:
    std::optional<double> entered_number() const;
    void set_entry_text(double value);

    double default_;
    double maximum_;
    double minimum_;
    bool keeps_out_of_range_ = false;
};

// An entry for a number field of the views' input model (thermo/view_inputs.hpp): its default
// and bounds are the core's, its label the page's own.
NumberInput* model_number_input(QWidget* parent, std::string_view option, const QString& text,
                                int width);

} // namespace ui
