// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace ui {

// Names, file names, cells, citations and refusals come from the user's files. Qt guesses rich
// text from how a text looks, and rich text loads the pictures it names (a file, a pipe,
// /dev/zero) and obeys their sizes: such text is only ever shown as written.

// Makes the label show its text as written, whatever it looks like; returns the label.
QLabel* plain(QLabel* label);

// A new label that shows `text` as written.
QLabel* plain_label(const QString& text, QWidget* parent);

// Tool tips guess rich text too: this one shows `text` as written, its line breaks and spaces
// kept and its long lines wrapped. An empty text gives no tool tip.
QString plain_tooltip(const QString& text);

} // namespace ui
