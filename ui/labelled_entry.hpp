// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace ui {

// What NumberInput and FilenameInput share: a label above a single-line entry above a red
// message, the focus flag, and the checks that run 2 ms after each key press so that they see
// the key already applied.
class LabelledEntry : public QWidget {
    Q_OBJECT
public:
    // True from the entry's focus-in to its focus-out.
    bool focus() const { return focus_; }
    QLabel* label() const { return label_; }
    QLabel* error_label() const { return error_label_; }
    // The message shown below the entry; empty while there is nothing to report.
    QString error_text_var() const;

    void change_label(const QString& text);

    // Schedules one check 2 ms from now; earlier scheduled checks still run.
    void validate();
    // Deferred checks scheduled by any entry and not yet run: tests wait for them to be done
    // rather than for a time that a busy machine may overrun.
    static int pending_checks();
    void entry_FocusIn_handler();
    virtual void entry_FocusOut_handler() = 0;

protected:
    // `width` is the entry's width in average characters of its font.
    LabelledEntry(QWidget* parent, const QString& text, const QString& initial_text, int width);
    ~LabelledEntry() override;

    QLineEdit* line_edit() const { return entry_; }
    void set_focus_flag(bool focus) { focus_ = focus; }

    // The widget's own check (number_validation or fileName_validation).
    virtual bool check() = 0;
    // A failed check: invalid look on, `message` shown; returns false.
    bool reject(const QString& message);
    // A passed check: invalid look off and message emptied, and the focus look off too once
    // the entry has lost the focus; returns true.
    bool accept();
    // What every focus-out ends with: both looks off, message emptied.
    void clear_looks();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply_width();

    QLabel* label_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QLabel* error_label_ = nullptr;
    int own_pending_checks_ = 0; // of this entry, when it goes before they run
    int width_;
    bool focus_ = false;
};

} // namespace ui
