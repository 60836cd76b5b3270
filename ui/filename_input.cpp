// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/filename_input.hpp"

#include "ui/plain_text.hpp"

#include <QLineEdit>
#include <utility>

namespace ui {

namespace {

// Only A-Z are folded: QString::toLower would also turn symbols such as the Kelvin sign
// into an allowed letter, and the name is used as typed in a path.
QString ascii_lower(const QString& text) {
    QString lower = text;
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            c = QChar(c.unicode() + ('a' - 'A'));
        }
    }
    return lower;
}

bool allowed_character(QChar c) {
    static const QString allowed = QStringLiteral("abcdefghijklmnopqrstuvwxyz1234567890_-");
    return allowed.contains(c);
}

} // namespace

FilenameInput::FilenameInput(QWidget* parent, const QString& text, const QString& default_value,
                             int character_limit, int width)
    : LabelledEntry(parent, text, default_value, width), default_(default_value),
      character_limit_(character_limit) {
    connect(fileEntry(), &QLineEdit::textChanged, this, [this] { update_folder_preview(); });
}

QString FilenameInput::get() {
    fileName_validation();
    return filename();
}

void FilenameInput::set(const QString& name) {
    fileEntry()->setText(name);
}

std::optional<QString> FilenameInput::problem_with(const QString& text) const {
    const QString name = ascii_lower(text);
    for (QChar c : name) {
        if (!allowed_character(c)) {
            return QStringLiteral("Use only (A-Z), (0-9), (-), (_)");
        }
    }
    // Every character passed the test above, so each is one code unit: size() counts them.
    if (name.size() > character_limit_) {
        return QStringLiteral("Exceeds %1 Character Limit").arg(character_limit_);
    }
    if (name.isEmpty()) {
        return QStringLiteral("Empty Filename");
    }
    return std::nullopt;
}

bool FilenameInput::fileName_validation() {
    const std::optional<QString> problem = problem_with(filename());
    return problem ? reject(*problem) : accept();
}

void FilenameInput::set_folder_preview(std::function<QString(const QString&)> folder_for) {
    folder_for_ = std::move(folder_for);
    update_folder_preview();
}

void FilenameInput::update_folder_preview() {
    if (!folder_for_) {
        return;
    }
    const QString name = problem_with(filename()) ? default_ : filename();
    setToolTip(
        plain_tooltip(QStringLiteral("Results of the next run go to\n") + folder_for_(name)));
}

void FilenameInput::entry_FocusOut_handler() {
    set_focus_flag(false);
    if (!fileName_validation()) {
        set(default_);
    }
    clear_looks();
}

QString FilenameInput::filename() const {
    return fileEntry()->text();
}

} // namespace ui
