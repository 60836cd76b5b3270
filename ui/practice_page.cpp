// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/practice_page.hpp"

#include "ui/dropdown.hpp"
#include "ui/grid_placement.hpp"
#include "ui/run_button.hpp"
#include "ui/scaling.hpp"
#include "ui/simulation_page.hpp"
#include "ui/startup_scaling.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui {

// Set by the constructor before any child is built and never reset here.
PracticePage* Practice_Page = nullptr;

const QString PracticePage::kIdleStatus =
    QStringLiteral("Choose a Kind and a System, Then New Problem");

namespace {

// Names and file texts reach these labels: never rich text.
QLabel* plain_label(QWidget* parent, bool wrap = true) {
    // Plain text and mouse selection; wrapping on unless the caller turns it off, as for the
    // heading and the answer row labels.
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Reparents each widget into the new row and lays them out left to right; the trailing stretch
// keeps them at their natural widths on the left.
QWidget* row_of(QWidget* parent, const QList<QWidget*>& widgets) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) {
        widget->setParent(row);
        layout->addWidget(widget);
    }
    layout->addStretch(1);
    return row;
}

} // namespace

PracticePage::PracticePage(QWidget* parent) : QWidget(parent) {
    // The global is set first, so it is valid while the rest of the constructor runs.
    Practice_Page = this;
    // Set before the children are made, so they inherit it as they are built.
    setFont(page_font());
    QGridLayout* grid = white_page_grid(this);

    heading = plain_label(this, false);
    heading->setText("Practice");
    place(grid, heading, {0, 0, 1, 2, margins(10, 10, 10, 0), Qt::AlignLeft | Qt::AlignVCenter});

    const double f = picture_scaling_factor;
    figure_area_ = new QStackedWidget(this);
    // The same canvas size the simulation page scales with picture_scaling_factor, converted from
    // device to logical pixels.
    figure_area_->setFixedSize(logical_pixels(scaled_pixels(kCanvasWidth, f)),
                               logical_pixels(scaled_pixels(kCanvasHeight, f)));
    figure_area_->setObjectName("Practice_Figure");
    figure_area_->setStyleSheet("#Practice_Figure { border: 1px solid #B3B3B3; }");
    // The placeholder is the stack's first page and stays in it for the page's lifetime:
    // set_figure swaps only the figure.
    figure_placeholder_ = plain_label(figure_area_);
    figure_placeholder_->setAlignment(Qt::AlignCenter);
    figure_area_->addWidget(figure_placeholder_);
    place(grid, figure_area_, {1, 0, 1, 1, margins(10, 20, 10, 10), Qt::AlignTop});

    // The panel scrolls: a long statement or many answers never grow the window.
    auto* scroll = new QScrollArea(this);
    // The panel is kept at the viewport's width, so word-wrapped labels wrap instead of scrolling
    // sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* panel = new QWidget(scroll);
    panel->setObjectName("Practice_Panel");
    panel->setStyleSheet("#Practice_Panel { background-color: white; }");
    scroll->setWidget(panel);
    // This column must exist before build_choices and build_answers, which reach it through
    // panel->layout().
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 10, 10, 10);

    status = plain_label(panel);
    status->setAlignment(Qt::AlignCenter);
    column->addWidget(status);
    // The choices group goes in below the status and above the statement and the answer rows.
    build_choices(panel);
    build_answers(panel);
    // Pushes every row to the top of the panel when it is shorter than the view.
    column->addStretch(1);
    place(grid, scroll, {1, 1, 1, 1, margins(0, 20, 20, 10), Qt::Alignment()});
    // Row 1 and column 1 take all spare space, so the scrolling panel grows with the window while
    // the figure keeps its fixed size.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    set_status(kIdleStatus, "white");
    // An empty problem: no answer rows, so Check starts disabled, and no choices, so the
    // placeholder is blank.
    show_problem("Practice", {}, {}, {}, {});
    // Applied after every child exists, because use_page_font reaches only the widgets already
    // made.
    use_page_font(this);
}

void PracticePage::build_choices(QWidget* panel) {
    QGroupBox* group = labelled_frame("Problem", panel);
    auto* layout = new QVBoxLayout();
    // The group's own grid holds one vertical layout in cell 0,0, into which the two rows below
    // are stacked.
    grid_of(group)->addLayout(layout, 0, 0);
    // The one-item lists only fill the selectors until set_choices gives the real ones.
    kind_select = new Dropdown(group, {"bubble-point"}, QString("Kind"), 16);
    system_select = new Dropdown(group, {"Ethanol-Water"}, QString("System"), 24);
    layout->addWidget(row_of(group, {kind_select, system_select}));
    auto* seed_label = plain_label(group, false);
    seed_label->setText("Seed");
    seed = new QLineEdit(group);
    seed->setPlaceholderText("new each time");
    seed->setAccessibleName("Seed");
    new_button = new RunButton("New Problem", 14, group);
    surprise_button = new RunButton("Surprise Me", 14, group);
    layout->addWidget(row_of(group, {seed_label, seed, new_button, surprise_button}));
    // Adds the group to the column made in the constructor, which must already be installed.
    panel->layout()->addWidget(group);
}

void PracticePage::build_answers(QWidget* panel) {
    auto* column = panel->layout();
    statement = plain_label(panel);
    column->addWidget(statement);
    question = plain_label(panel);
    column->addWidget(question);
    choices_ = new QWidget(panel);
    // The layout installs itself on choices_ and is owned by it; show_problem reaches it again
    // through choices_->layout().
    new QHBoxLayout(choices_);
    choices_->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(choices_);
    prediction = plain_label(panel);
    column->addWidget(prediction);

    answers_ = new QWidget(panel);
    // The answer rows go in this grid: column 0 name, 1 entry, 2 unit text, 3 verdict.
    new QGridLayout(answers_);
    answers_->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(answers_);

    check_button = new RunButton("Check", 10, panel);
    hint_button = new RunButton("Hint", 10, panel);
    solution_button = new RunButton("Show Solution", 14, panel);
    column->addWidget(row_of(panel, {check_button, hint_button, solution_button}));
    hints = plain_label(panel);
    column->addWidget(hints);
    solution = plain_label(panel);
    column->addWidget(solution);
    save_log_button = new RunButton("Save Log as CSV\u2026", 18, panel);
    save_log_workbook_button = new RunButton("Save Log as Workbook\u2026", 22, panel);
    column->addWidget(row_of(panel, {save_log_button, save_log_workbook_button}));
}

void PracticePage::set_choices(const QStringList& kinds, const QStringList& systems) {
    // Read before the lists are replaced, so the previous choice can be put back.
    const QString kind = kind_select->get();
    const QString system = system_select->get();
    kind_select->update_options(kinds);
    system_select->update_options(systems);
    // What was chosen stays chosen while it is still offered.
    if (kinds.contains(kind)) {
        // A choice that is no longer offered is left to whatever update_options selected.
        kind_select->set(kind);
    }
    if (systems.contains(system)) {
        system_select->set(system);
    }
}

void PracticePage::show_problem(const QString& title, const QString& text, const QString& asked,
                                const QStringList& choices, const QList<AnswerRow>& rows) {
    heading->setText(title);
    statement->setText(text);
    question->setText(asked);
    // Clearing the prediction before set_figure matters: set_figure reveals a new figure when the
    // prediction has text, so clearing it keeps a later figure hidden until show_prediction.
    prediction->clear();
    hints->clear();
    solution->clear();
    set_figure(nullptr);
    // The placeholder only asks for an answer when there are choices; a problem without them shows
    // a blank frame.
    figure_placeholder_->setText(choices.isEmpty() ? QString()
                                                   : "Answer the question to see the diagram.");

    // The old buttons are deleted, and their connections with them, before the new ones are made.
    qDeleteAll(choice_buttons);
    choice_buttons.clear();
    for (int i = 0; i < choices.size(); ++i) {
        auto* button = new QPushButton(choices[i], choices_);
        choices_->layout()->addWidget(button);
        // `i` is captured by value, so each button emits its own index: the third button emits 2.
        connect(button, &QPushButton::clicked, this, [this, i] { emit prediction_chosen(i); });
        choice_buttons.append(button);
    }

    // Deletes every row widget of the previous problem; entries_ and verdicts_ still point at them
    // until the two clears below.
    qDeleteAll(answers_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    entries_.clear();
    verdicts_.clear();
    auto* grid = qobject_cast<QGridLayout*>(answers_->layout());
    for (int i = 0; i < rows.size(); ++i) {
        QLabel* name = plain_label(answers_, false);
        name->setText(rows[i].label);
        auto* entry = new QLineEdit(answers_);
        entry->setAccessibleName(rows[i].label);
        if (rows[i].yes_no) {
            entry->setPlaceholderText("yes or no");
        }
        QLabel* beside = plain_label(answers_, false);
        beside->setText(rows[i].beside);
        QLabel* verdict = plain_label(answers_);
        grid->addWidget(name, i, 0);
        grid->addWidget(entry, i, 1);
        grid->addWidget(beside, i, 2);
        grid->addWidget(verdict, i, 3);
        entries_.append(entry);
        verdicts_.append(verdict);
    }
    // The verdict column takes the spare width, so long verdicts wrap there rather than widening
    // the entries.
    grid->setColumnStretch(3, 1);
    // Check is enabled only when there are rows to check; Hint and Solution stay disabled until
    // show_prediction.
    const bool set = !rows.isEmpty();
    check_button->setEnabled(set);
    hint_button->setEnabled(false);
    solution_button->setEnabled(false);
    // The rows and buttons just made get the page font again; the constructor's use_page_font only
    // reached the widgets of that time.
    use_page_font(answers_);
    use_page_font(choices_);
}

QString PracticePage::answer_text(int i) const {
    // value(i) yields nullptr for an index outside the rows, so any i is accepted and gives an
    // empty text.
    return entries_.value(i) ? entries_[i]->text().trimmed() : QString();
}

QLineEdit* PracticePage::answer_entry(int i) const {
    return entries_.value(i, nullptr);
}

void PracticePage::show_verdict(int i, const QString& sentence, bool right) {
    // An index with no row is ignored.
    if (QLabel* label = verdicts_.value(i, nullptr)) {
        label->setText(sentence);
        label->setStyleSheet(right ? "QLabel { color: #006400; }" : "QLabel { color: #B00000; }");
    }
}

QString PracticePage::verdict(int i) const {
    return verdicts_.value(i) ? verdicts_[i]->text() : QString();
}

// Disables every choice button, so one prediction is taken per problem; Hint and Solution become
// available and a figure already set is brought to the front.
void PracticePage::show_prediction(const QString& text) {
    prediction->setText(text);
    for (QPushButton* button : choice_buttons) {
        button->setEnabled(false);
    }
    hint_button->setEnabled(true);
    solution_button->setEnabled(true);
    if (figure_ != nullptr) {
        figure_area_->setCurrentWidget(figure_);
    }
}

bool PracticePage::figure_revealed() const {
    // False while there is no figure, or while the placeholder is in front.
    return figure_ != nullptr && figure_area_->currentWidget() == figure_;
}

void PracticePage::show_hints(const QStringList& steps) {
    QStringList lines;
    for (int i = 0; i < steps.size(); ++i) {
        // Steps are numbered from 1, one per line: {"a", "b"} shows "1. a" and "2. b".
        lines << QString::number(i + 1) + ". " + steps[i];
    }
    hints->setText(lines.join('\n'));
}

void PracticePage::show_solution(const QString& text) {
    solution->setText(text);
}

void PracticePage::set_figure(QWidget* figure) {
    // Worked out before the old figure is removed, since figure_revealed reads which page is
    // current; a figure that arrives after show_prediction is therefore shown at once.
    const bool revealed = figure_revealed() || !prediction->text().isEmpty();
    if (figure_ != nullptr) {
        figure_area_->removeWidget(figure_);
        // The old figure leaves the stack and is deleted later from the event loop, not at once.
        figure_->deleteLater();
    }
    figure_ = figure;
    if (figure_ == nullptr) {
        figure_area_->setCurrentWidget(figure_placeholder_);
        return;
    }
    figure_area_->addWidget(figure_);
    // Until the question is answered the placeholder stays in front of a new figure.
    figure_area_->setCurrentWidget(revealed ? figure_ : figure_placeholder_);
}

void PracticePage::set_status(const QString& text, const QString& background) {
    status->setText(text);
    // The background text is put into the style sheet as given, as a colour name or code such as
    // "white".
    status->setStyleSheet("QLabel { background-color: " + background + "; }");
}

void PracticePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Emitted after the base class has handled the event, every time the page is shown.
    emit shown();
}

} // namespace ui
