// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "ui/labelled_entry.hpp"

#include <QString>
#include <functional>
#include <optional>

namespace ui {

// A labelled entry for the name under which results are saved: letters A-Z in either case,
// digits, "_" and "-", at most `character_limit` of them. Leaving the entry with an
// unacceptable name puts `default_value` back.
class FilenameInput : public LabelledEntry {
    Q_OBJECT
public:
    // The label text comes before the default name.
    FilenameInput(QWidget* parent, const QString& text, const QString& default_value,
                  int character_limit = 25, int width = 30);

    // Checks the name (for the message and look it leaves) and returns it exactly as typed,
    // acceptable or not.
    QString get();
    // Replaces the text; runs no check and leaves look and message as they are.
    void set(const QString& name);

    // True when the name is acceptable; otherwise shows why and returns false.
    bool fileName_validation();
    // Why the name is not acceptable, or nothing when it is; shows nothing.
    std::optional<QString> problem_with(const QString& name) const;

    // Shows the folder the next run writes to as the field's tooltip, kept current while the
    // user types. `folder_for` turns a results name into that folder; it is given the name
    // the next run will use: the text when acceptable, else the default that leaving the
    // field puts back.
    void set_folder_preview(std::function<QString(const QString& name)> folder_for);
    void entry_FocusOut_handler() override;

    int character_limit() const { return character_limit_; }
    const QString& default_value() const { return default_; }
    QLineEdit* fileEntry() const { return line_edit(); }
    QString filename() const;

protected:
    bool check() override { return fileName_validation(); }

private:
    void update_folder_preview();

    std::function<QString(const QString&)> folder_for_;
    QString default_;
    int character_limit_;
};

} // namespace ui
