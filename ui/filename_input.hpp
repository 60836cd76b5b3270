#pragma once

#include "ui/labelled_entry.hpp"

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
    void entry_FocusOut_handler() override;

    int character_limit() const { return character_limit_; }
    const QString& default_value() const { return default_; }
    QLineEdit* fileEntry() const { return line_edit(); }
    QString filename() const;

protected:
    bool check() override { return fileName_validation(); }

private:
    QString default_;
    int character_limit_;
};

} // namespace ui
