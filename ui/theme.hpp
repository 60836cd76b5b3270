// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>

class QWidget;

namespace ui {

// Names of the dynamic properties on an entry (QLineEdit) that the theme's selectors read.
inline constexpr const char* kInvalidProperty = "invalid";
inline constexpr const char* kFocusLookProperty = "focusLook";

// The style sheet of one variant of a theme text. A line holding only the comment
// "@variant NAME" starts that variant's section, which runs to the next marker line; text
// before the first marker is shared and precedes every variant's own rules.
// Throws std::runtime_error when the variant has no section or has two.
QString theme_variant(const QString& sheet_text, const QString& variant);

// Reads the theme file and returns the style sheet of the variant.
// Throws std::runtime_error naming the file when it cannot be read, or as theme_variant does.
QString load_theme(const QString& path, const QString& variant = QStringLiteral("light"));

// Switch an entry's looks; the widget is re-polished so that the style sheet redraws it.
// When both looks are on, the theme shows the invalid one.
void set_invalid_look(QWidget* entry, bool on);
void set_focus_look(QWidget* entry, bool on);

// Whether a look is switched on (false for a widget that never had it set).
bool has_invalid_look(const QWidget* entry);
bool has_focus_look(const QWidget* entry);

} // namespace ui
