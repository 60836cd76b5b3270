// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QFont>
#include <QString>

namespace ui {

// The family every control is drawn and measured in. Widths counted in characters of "0" assume
// its proportions, so it is named rather than left to the system's idea of "sans-serif": a
// machine with only the Liberation fonts answers Liberation Mono, whose wide letters cut
// "Ethanol-Water" in its button. Installed with the program (Debian's fonts-dejavu-core).
inline const QString kProgramFontFamily = QStringLiteral("DejaVu Sans");

// `font` in the program's family, its size and style kept.
inline QFont in_program_family(QFont font) {
    font.setFamily(kProgramFontFamily);
    return font;
}

} // namespace ui
