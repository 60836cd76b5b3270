// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/practice_run.hpp"

#include "figures/explore_figure.hpp"
#include "figures/hover_readout.hpp"
#include "figures/practice_figure.hpp"
#include "storage/atomic_file.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/numbers.hpp"
#include "thermo/practice.hpp"
#include "ui/dropdown.hpp"
#include "ui/explore_page.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/practice_page.hpp"
#include "xlsx/sheet_cells_xml.hpp"
#include "xlsx/workbook_editing.hpp"

#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QLineEdit>
#include <QLocale>
#include <QRandomGenerator>
#include <functional>
#include <optional>
#include <qcustomplot.h>

namespace runs {

namespace {

// Points of the diagrams under a problem: the simulator's default, whose markers a reader can
// tell apart; the column's equilibrium curve is as fine as the Explore page draws it.
constexpr int kDiagramPoints = 50;

// The Practice page's whole state, shared by every command. set_problem fills figure and boxes and
// appends a log record, so while figure holds a problem the log's last record is that problem's.
// Check, Hint and Solution read and update these.
struct State {
    std::optional<figures::PracticeFigureData> figure; // the problem and its diagram
    std::vector<thermo::PracticeAnswer> boxes;         // as the answer boxes show them
    // Set by the first answer to the prediction question. Hints and the solution are refused until
    // then, and a second answer is ignored. Each new problem clears it.
    bool predicted = false;
    // One record per problem set, appended and removed only by reset_practice. The last is the
    // current problem, into which its tries and a shown solution are written.
    std::vector<thermo::PracticeLogRecord> log;
    // The next value handed to pick_practice by Surprise Me. It is drawn at random on first use
    // unless set_practice_surprise_seed gave one, and moves on by one per pick.
    std::optional<std::uint64_t> surprise;
    // Empty means save_log uses the real file dialog.
    ChoosePracticeFile save_dialog;
};

// A function-local static built on the first call, so every command works on this one State.
State& state() {
    static State s;
    return s;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Built-in systems come first, in system_dict's order, then opened mixtures whose names are not
// already listed. Surprise Me indexes into this list, so its order decides which system a pick
// gets.
QStringList system_names() {
    QStringList names;
    for (const auto& [key, pair] : thermo::system_dict) {
        names << text(key);
    }
    for (const QString& name : ui::opened_mixture_names()) {
        if (!names.contains(name)) {
            names << name;
        }
    }
    return names;
}

// A built-in name wins over an opened mixture of the same name. Otherwise this returns whatever
// ui::opened_mixture gives, which set_problem refuses when it is null.
const thermo::Mixture* mixture_named(const QString& name) {
    if (thermo::system_dict.contains(name.toStdString())) {
        return &thermo::resolve_system(name.toStdString());
    }
    return ui::opened_mixture(name);
}

// The Explore page's pressure unit, or mmHg when it has none, so problems use the unit the user is
// already working in.
std::string pressure_unit() {
    const QString unit = ui::ExplorePage::current_context().unit;
    return unit.isEmpty() ? "mmHg" : unit.toStdString();
}

// The problem's own answer of that name, or null when the problem does not ask it. Check uses this
// to tell a blank box that counts as unanswered from one that is not graded.
const thermo::PracticeAnswer* asked(const thermo::PracticeProblem& p, const std::string& name) {
    for (const thermo::PracticeAnswer& answer : p.answers) {
        if (answer.name == name) {
            return &answer;
        }
    }
    return nullptr;
}

// "°C, ± 0.5 °C" beside a box.
ui::AnswerRow answer_row(const thermo::PracticeAnswer& box) {
    ui::AnswerRow row{text(thermo::answer_label(box.name)), {}, box.yes_no};
    if (!box.yes_no) {
        // A unit of "°C" with tolerance 0.5 gives the text in the comment above. An empty unit
        // gives just "± " and the tolerance. Yes/no boxes get nothing beside them.
        const QString unit = box.unit.empty() ? QString() : " " + text(box.unit);
        row.beside = (unit.isEmpty() ? QString() : text(box.unit) + ", ") + "\u00B1 " +
                     text(thermo::shortest_text(box.tolerance)) + unit;
    }
    return row;
}

// Rebuilds the plot from the current figure each time, so a new hint step or the solution appears.
// Callers must have a figure set.
void draw_figure() {
    const State& s = state();
    auto* plot = figures::practice_figure(*s.figure);
    figures::enable_hover_readouts(plot);
    ui::Practice_Page->set_figure(plot);
}

// Builds the problem, computes the diagram it is drawn over, resets the answer state and appends a
// log record. On an unknown system or a refused build only the status changes, and the previous
// problem stays.
void set_problem(thermo::PracticeKind kind, const QString& system, std::uint64_t seed) {
    ui::PracticePage* page = ui::Practice_Page;
    const thermo::Mixture* mixture = mixture_named(system);
    if (mixture == nullptr) {
        page->set_status("Unknown System!\nPlease Choose Another.", "yellow");
        return;
    }
    thermo::PracticeSettings settings;
    settings.unit = pressure_unit();
    thermo::PracticeBuild build =
        thermo::make_practice_problem(kind, *mixture, system.toStdString(), seed, settings);
    if (!build.problem) {
        page->set_status(text(build.refusal), "yellow");
        return;
    }
    figures::PracticeFigureData figure{*build.problem, {}, {}, 0, false};
    const thermo::PracticeProblem& p = figure.problem;
    // The pressure of one unit of the problem. Isothermal points are divided by it so a Pxy
    // diagram reads in the problem's unit, and the construction pressure is multiplied by it
    // before compute_diagram.
    const double per_unit = thermo::det_sys_pressure(1, p.unit);
    // Pxy problems are drawn at the construction's temperature; every other kind is drawn at its
    // pressure.
    if (kind == thermo::PracticeKind::Pxy) {
        figure.isothermal =
            thermo::compute_isothermal(*mixture, p.construction.T, kDiagramPoints).points;
        for (thermo::IsothermalPoint& point : figure.isothermal) {
            point.P /= per_unit;
        }
    } else {
        // The McCabe-Thiele column needs the finer curve of figures::kColumnCurvePoints; the other
        // diagrams use kDiagramPoints.
        const int points = kind == thermo::PracticeKind::McCabeThiele ? figures::kColumnCurvePoints
                                                                      : kDiagramPoints;
        figure.curve =
            thermo::compute_diagram(*mixture, p.construction.P * per_unit, points).points;
    }
    State& s = state();
    s.boxes = thermo::practice_answer_boxes(p, settings);
    QList<ui::AnswerRow> rows;
    for (const thermo::PracticeAnswer& box : s.boxes) {
        rows << answer_row(box);
    }
    QStringList choices;
    for (const std::string& choice : p.prediction.choices) {
        choices << text(choice);
    }
    // A new problem asks its prediction again, which locks hints and the solution until it is
    // answered.
    s.predicted = false;
    s.log.push_back(thermo::practice_log_record(p));
    page->show_problem(text(p.system) + " \u00B7 " + text(thermo::practice_kind_name(kind)) +
                           " \u00B7 seed " + QString::number(seed),
                       text(p.statement), text(p.prediction.question), choices, rows);
    // p refers into the local figure, so it is used only before this move.
    s.figure = std::move(figure);
    draw_figure();
    page->set_status("Answer the Question, Then Solve the Problem.", "white");
}

// Yes/no boxes take yes/true or no/false, in any letter case, as 1 or 0. Other boxes are parsed
// with the C locale, whatever the user's locale. Null means the box is blank or could not be read.
std::optional<double> answer_value(const QString& entered, bool yes_no) {
    if (yes_no) {
        const QString word = entered.toLower();
        if (word == "yes" || word == "true") {
            return 1.0;
        }
        if (word == "no" || word == "false") {
            return 0.0;
        }
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(entered, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

// Kinds as the core names them, and systems from system_names.
void Refresh_Practice_Choices() {
    QStringList kinds;
    for (const std::string& name : thermo::practice_kind_names()) {
        kinds << text(name);
    }
    ui::Practice_Page->set_choices(kinds, system_names());
}

void New_Practice_Problem() {
    ui::PracticePage* page = ui::Practice_Page;
    const auto kind = thermo::practice_kind_of(page->kind_select->get().toStdString());
    if (!kind) {
        page->set_status("Please Choose a Kind.", "yellow");
        return;
    }
    const QString entered = page->seed->text().trimmed();
    std::uint64_t seed = QRandomGenerator::global()->generate(); // below 2^32, as students' are
    // Text that is not a whole number, or a number above kMaxPracticeSeed, keeps the current
    // problem and only sets the status.
    if (!entered.isEmpty()) {
        bool ok = false;
        seed = entered.toULongLong(&ok);
        if (!ok || seed > thermo::kMaxPracticeSeed) {
            page->set_status("Seed: Please Enter a Whole Number, or Nothing for a New One.",
                             "yellow");
            return;
        }
    }
    set_problem(*kind, page->system_select->get(), seed);
}

// Each press uses the current surprise value, then increments it, so a fixed starting seed gives a
// repeatable run of picks. The selectors are set to the pick before the problem is built, so the
// page shows what was chosen.
void Surprise_Practice_Problem() {
    ui::PracticePage* page = ui::Practice_Page;
    State& s = state();
    if (!s.surprise) {
        s.surprise = QRandomGenerator::global()->generate64();
    }
    const QStringList systems = system_names();
    const thermo::PracticePick pick =
        thermo::pick_practice((*s.surprise)++, static_cast<std::size_t>(systems.size()));
    const QString kind = text(thermo::practice_kind_name(pick.kind));
    const QString system = systems[static_cast<int>(pick.system)];
    page->kind_select->set(kind);
    page->system_select->set(system);
    set_problem(pick.kind, system, pick.seed);
}

// Ignored when there is no problem or a prediction was already given. index and p.answer both
// index p.choices, and .at throws on an index out of range.
void Answer_Practice_Prediction(int index) {
    State& s = state();
    if (!s.figure || s.predicted) {
        return;
    }
    const thermo::PracticePrediction& p = s.figure->problem.prediction;
    const auto choice = [&p](int i) { return text(p.choices.at(static_cast<std::size_t>(i))); };
    s.predicted = true;
    ui::Practice_Page->show_prediction("You predicted: " + choice(index) +
                                       ". The diagram shows: " + choice(p.answer) + ".");
}

// Each box is graded by its name. A readable entry is checked and collected for the log. A blank
// or unreadable entry for an asked answer is marked unanswered. Any other box has its verdict
// cleared.
void Check_Practice_Answers() {
    ui::PracticePage* page = ui::Practice_Page;
    State& s = state();
    if (!s.figure) {
        return;
    }
    const thermo::PracticeProblem& p = s.figure->problem;
    std::vector<thermo::PracticeGiven> given;
    for (std::size_t i = 0; i < s.boxes.size(); ++i) {
        const std::string& name = s.boxes[i].name;
        const int box = static_cast<int>(i);
        const thermo::PracticeAnswer* answer = asked(p, name);
        const QString entered = page->answer_text(box);
        const std::optional<double> value = answer_value(entered, s.boxes[i].yes_no);
        std::optional<thermo::AnswerCheck> check;
        if (value) {
            check = thermo::check_answer(p, name, *value);
            given.push_back({name, *value});
        } else if (answer != nullptr) {
            check = thermo::unanswered_check(name);
        }
        if (check) {
            page->show_verdict(box, text(check->sentence),
                               check->judgement == thermo::Judgement::Right);
        } else {
            page->show_verdict(box, {}, false);
        }
    }
    // The log is not empty here: figure is set only by set_problem, which appends the record
    // first. The record's right flag then chooses the status.
    thermo::record_attempt(s.log.back(), p, given);
    if (s.log.back().right) {
        page->set_status("Every Answer Is Right!", "#C8F0C8");
    } else {
        page->set_status("Not Yet: See Beside Each Answer.", "yellow");
    }
}

// Refused until the prediction is answered. steps counts the hints shown, and each press adds one
// and lists them all from the first. With three hints, presses show 1, 2 and 3 hints, and the next
// press reports every step shown.
void Show_Practice_Hint() {
    ui::PracticePage* page = ui::Practice_Page;
    State& s = state();
    if (!s.figure || !s.predicted) {
        return;
    }
    const std::vector<std::string>& hints = s.figure->problem.construction.hints;
    if (s.figure->steps >= hints.size()) {
        page->set_status("Every Step Is Shown.", "white");
        return;
    }
    ++s.figure->steps;
    QStringList shown;
    for (std::size_t i = 0; i < s.figure->steps; ++i) {
        shown << text(hints[i]);
    }
    page->show_hints(shown);
    draw_figure();
}

// Shows every hint and sets steps to their count, so a later Hint reports every step shown. A
// yes/no answer shows yes for any nonzero value. The log record is marked as having had its
// solution shown.
void Show_Practice_Solution() {
    ui::PracticePage* page = ui::Practice_Page;
    State& s = state();
    if (!s.figure || !s.predicted) {
        return;
    }
    const thermo::PracticeProblem& p = s.figure->problem;
    s.figure->solution = true;
    s.figure->steps = p.construction.hints.size();
    QStringList hints;
    for (const std::string& hint : p.construction.hints) {
        hints << text(hint);
    }
    page->show_hints(hints);
    QStringList lines;
    for (const thermo::PracticeAnswer& answer : p.answers) {
        const QString value = answer.yes_no
                                  ? (answer.value != 0 ? "yes" : "no")
                                  : text(thermo::fixed_text(answer.value, answer.decimals));
        lines << text(thermo::answer_label(answer.name)) + " = " + value +
                     (answer.unit.empty() ? QString() : " " + text(answer.unit));
    }
    page->show_solution(lines.join('\n'));
    s.log.back().solution_shown = true;
    draw_figure();
}

namespace {

// A file the log is saved as: the dialog's words, the file's suffix and its bytes.
struct LogFile {
    QString title;
    QString filter;
    QString suffix;
    // Builds the whole file content from the log before the file is touched.
    std::function<QByteArray(const std::vector<thermo::PracticeLogRecord>&)> bytes;
};

// The log as a workbook of one sheet, "Practice Log": the problem numbers and tries as numbers,
// the seeds as text (they can exceed the digits a spreadsheet number keeps).
QByteArray log_workbook(const std::vector<thermo::PracticeLogRecord>& log) {
    xlsx::Sheet sheet;
    sheet.name = "Practice Log";
    const std::vector<std::vector<std::string>> table = thermo::practice_log_table(log);
    for (std::size_t row = 0; row < table.size(); ++row) {
        for (std::size_t column = 0; column < table[row].size(); ++column) {
            const QString cell = QString::fromStdString(table[row][column]);
            if (cell.isEmpty()) {
                continue;
            }
            // Row 0 is the heading, and only its cells get the heading flag. Below it, columns 0
            // and 8 are written as numbers and every other cell as text. Empty cells are skipped
            // and stay blank.
            const bool number = row > 0 && (column == 0 || column == 8);
            sheet.set(static_cast<int>(row), static_cast<int>(column),
                      number ? xlsx::CellValue::of_number(cell.toDouble())
                             : xlsx::CellValue::of_text(cell, row == 0));
        }
    }
    // The package is made with this one sheet name, then the cells are written into it.
    return xlsx::write_cells_into_package(xlsx::new_package({sheet.name}), sheet);
}

// Refuses while no problem has been set. It asks for a path through the test hook or the real
// dialog, and adds the format's suffix when the name has none: "practice-log" becomes
// "practice-log.csv". A write counts only when every byte went out.
void save_log(const LogFile& file) {
    ui::PracticePage* page = ui::Practice_Page;
    State& s = state();
    if (s.log.empty()) {
        page->set_status("Nothing to Save Yet!\nPlease Set a Problem First.", "yellow");
        return;
    }
    QString path = s.save_dialog
                       ? s.save_dialog(file.title, file.filter)
                       : QFileDialog::getSaveFileName(page, file.title,
                                                      "practice-log." + file.suffix, file.filter);
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += "." + file.suffix;
    }
    QByteArray bytes;
    // Only workbook-building errors are caught and reported here; any other exception reaches the
    // caller.
    try {
        bytes = file.bytes(s.log);
    } catch (const xlsx::WorkbookEditError& error) {
        page->set_status("Log Not Saved!\n" + QString::fromUtf8(error.what()), "yellow");
        return;
    }
    const storage::FileWriteResult written = storage::write_file_atomically(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
    if (!written.written) {
        page->set_status("Log Not Saved!\n" + written.reason, "yellow");
        return;
    }
    page->set_status("Log Saved: " + QFileInfo(path).fileName(), "white");
}

} // namespace

// The core's CSV text, taken as bytes unchanged.
void Save_Practice_Log() {
    save_log({"Save Log as CSV", "CSV Files (*.csv)", "csv", [](const auto& log) {
                  return QByteArray::fromStdString(thermo::practice_log_csv(log));
              }});
}

void Save_Practice_Log_Workbook() {
    save_log({"Save Log as Workbook", "Excel Workbooks (*.xlsx)", "xlsx", &log_workbook});
}

const std::vector<thermo::PracticeLogRecord>& practice_log() {
    return state().log;
}

// An empty function brings back the real dialog, since save_log tests for one.
void set_practice_save_dialog(ChoosePracticeFile choose) {
    state().save_dialog = std::move(choose);
}

// The next Surprise Me uses exactly this value, and later ones count up from it.
void set_practice_surprise_seed(std::uint64_t seed) {
    state().surprise = seed;
}

// Clears everything except the save dialog hook.
void reset_practice() {
    State& s = state();
    s.figure.reset();
    s.boxes.clear();
    s.predicted = false;
    s.log.clear();
    s.surprise.reset();
}

} // namespace runs
