// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>

namespace ui {
class NumberInput;
}

namespace runs {

// A page's setting that is no number when a command reads it; the command's guard turns it
// into the status line.
struct NotANumber {
    QString setting;
};

// The entry's number; throws NotANumber naming `setting` when its text is none.
double number(ui::NumberInput* input, const QString& setting);

} // namespace runs
