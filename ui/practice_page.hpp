// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace ui {

class Dropdown;
class RunButton;

// One answer box as the page shows it: the quantity, and beside the box its unit and tolerance.
struct AnswerRow {
    QString label;  // "T"
    QString beside; // "°C, ± 0.5"
    bool yes_no = false;
};

// The Practice page: on the right the choice of kind and system ("Surprise Me" picks both), a
// seed, "New Problem", the statement, the question asked before the figure, the answer boxes,
// "Check", "Hint", "Show Solution" and "Save Log as CSV..."; on the left the figure, shown once
// the question is answered. The page only shows and reads: the problems come from the core
// through the runs that are connected to its buttons. Every text is shown as plain text.
class PracticePage : public QWidget {
    Q_OBJECT
public:
    explicit PracticePage(QWidget* parent);

    static const QString kIdleStatus;

    // The kinds and systems offered: `systems` the built-in pairs and the opened mixtures.
    void set_choices(const QStringList& kinds, const QStringList& systems);

    // A new problem: its heading, statement, question and answer boxes. Clears the verdicts, the
    // hints, the solution and the figure, and hides the figure until the question is answered.
    void show_problem(const QString& heading, const QString& statement, const QString& question,
                      const QStringList& choices, const QList<AnswerRow>& rows);
    // The text in answer box `i` (empty when nothing is typed).
    QString answer_text(int i) const;
    QLineEdit* answer_entry(int i) const;
    int answer_count() const { return static_cast<int>(entries_.size()); }
    // The verdict beside answer box `i`: a sentence, green when right.
    void show_verdict(int i, const QString& sentence, bool right);
    QString verdict(int i) const;

    // What the student chose before the figure, and what it shows; the figure is then on show.
    void show_prediction(const QString& text);
    bool figure_revealed() const;
    void show_hints(const QStringList& hints);
    void show_solution(const QString& text);

    // Puts `figure` (owned by the page from now on) in the figure's place; nullptr clears it.
    void set_figure(QWidget* figure);
    QWidget* figure() const { return figure_; }

    void set_status(const QString& text, const QString& background);

    QLabel* heading = nullptr;
    QLabel* status = nullptr;
    Dropdown* kind_select = nullptr;
    Dropdown* system_select = nullptr;
    QLineEdit* seed = nullptr; // empty: a new seed each problem
    RunButton* new_button = nullptr;
    RunButton* surprise_button = nullptr;
    QLabel* statement = nullptr;
    QLabel* question = nullptr;
    QList<QPushButton*> choice_buttons;
    QLabel* prediction = nullptr;
    RunButton* check_button = nullptr;
    RunButton* hint_button = nullptr;
    RunButton* solution_button = nullptr;
    QLabel* hints = nullptr;
    QLabel* solution = nullptr;
    RunButton* save_log_button = nullptr;
    RunButton* save_log_workbook_button = nullptr;

signals:
    // The student answered the question before the figure with choice `index`.
    void prediction_chosen(int index);
    // The page is shown: the opened mixtures may have changed.
    void shown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build_choices(QWidget* panel);
    void build_answers(QWidget* panel);

    QStackedWidget* figure_area_ = nullptr;
    QLabel* figure_placeholder_ = nullptr;
    QWidget* figure_ = nullptr;
    QWidget* answers_ = nullptr;
    QWidget* choices_ = nullptr;
    QList<QLineEdit*> entries_;
    QList<QLabel*> verdicts_;
};

// The page of the running program, valid from its construction on.
extern PracticePage* Practice_Page;

} // namespace ui
