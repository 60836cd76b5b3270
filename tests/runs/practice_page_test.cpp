// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/practice_run.hpp"
#include "tests/runs/run_fixture.hpp"
#include "thermo/mixture.hpp"
#include "thermo/numbers.hpp"
#include "thermo/practice.hpp"
#include "ui/explore_page.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/practice_page.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QDir>
#include <QFile>
#include <qcustomplot.h>

namespace {

constexpr std::uint64_t kSeed = 42;

class PracticePage : public run_test::RunFixture {
protected:
    void SetUp() override {
        runs::reset_practice();
        RunFixture::SetUp();
        page = ui::Practice_Page;
        window->show_frame(ui::PageKind::PracticePage);
    }
    void TearDown() override {
        runs::set_practice_save_dialog({});
        runs::reset_practice();
        RunFixture::TearDown();
    }

    // The problem the core sets for this kind, system and seed in the simulator's unit.
    static thermo::PracticeProblem core_problem(thermo::PracticeKind kind,
                                                const std::string& system, std::uint64_t seed) {
        thermo::PracticeSettings settings;
        settings.unit = ui::ExplorePage::current_context().unit.toStdString();
        return *thermo::make_practice_problem(kind, thermo::resolve_system(system), system, seed,
                                              settings)
                    .problem;
    }

    // Chooses the kind, the system and the seed as a user does, then "New Problem".
    void new_problem(thermo::PracticeKind kind, const QString& system, std::uint64_t seed) {
        page->kind_select->set(QString::fromStdString(thermo::practice_kind_name(kind)));
        page->system_select->set(system);
        type_into(page->seed, QString::number(seed));
        click(page->new_button);
    }

    // Types an answer per box, by the box's name; names not given leave the box empty.
    void answer(const thermo::PracticeProblem& p, double shift_first = 0) {
        const std::vector<std::string> names = thermo::practice_answer_names(p.kind);
        for (std::size_t i = 0; i < names.size(); ++i) {
            QString entered;
            for (const thermo::PracticeAnswer& a : p.answers) {
                if (a.name == names[i]) {
                    const double v = a.value + (i == 0 ? shift_first : 0);
                    entered = a.yes_no ? (v != 0 ? "yes" : "no")
                                       : QString::fromStdString(thermo::shortest_text(v));
                }
            }
            type_into(page->answer_entry(static_cast<int>(i)), entered);
        }
        click(page->check_button);
    }

    int visible_curves() const {
        auto* plot = qobject_cast<QCustomPlot*>(page->figure());
        int n = 0;
        for (int i = 0; plot != nullptr && i < plot->plottableCount(); ++i) {
            n += plot->plottable(i)->visible() ? 1 : 0;
        }
        return n;
    }

    ui::PracticePage* page = nullptr;
};

const thermo::PracticeKind kKinds[] = {
    thermo::PracticeKind::BubblePoint, thermo::PracticeKind::DewPoint,
    thermo::PracticeKind::Flash,       thermo::PracticeKind::Azeotrope,
    thermo::PracticeKind::Volatility,  thermo::PracticeKind::McCabeThiele,
    thermo::PracticeKind::Pxy};

// Every kind: the page shows the core's statement and one box per answer the kind may ask for,
// the core's own answers are judged right, and a first answer off by three tolerances is judged
// wrong in its direction without its value.
TEST_F(PracticePage, ShowsTheCoresProblemAndJudgesAsTheCoreDoes) {
    for (const auto kind : kKinds) {
        SCOPED_TRACE(thermo::practice_kind_name(kind));
        const thermo::PracticeProblem p = core_problem(kind, "Ethanol-Water", kSeed);
        new_problem(kind, "Ethanol-Water", kSeed);
        EXPECT_EQ(page->statement->text(), QString::fromStdString(p.statement));
        EXPECT_EQ(page->statement->textFormat(), Qt::PlainText);
        ASSERT_EQ(page->answer_count(),
                  static_cast<int>(thermo::practice_answer_names(kind).size()));

        answer(p);
        for (std::size_t i = 0; i < p.answers.size(); ++i) {
            EXPECT_TRUE(page->verdict(static_cast<int>(i)).endsWith("right."))
                << page->verdict(static_cast<int>(i)).toStdString();
        }
        EXPECT_TRUE(runs::practice_log().back().right);

        const thermo::PracticeAnswer& first = p.answers.front();
        if (!first.yes_no) {
            answer(p, 3 * first.tolerance);
            const QString said = page->verdict(0);
            EXPECT_EQ(said,
                      QString::fromStdString(
                          thermo::check_answer(p, first.name, first.value + 3 * first.tolerance)
                              ->sentence));
            EXPECT_TRUE(said.endsWith("too high.")) << said.toStdString();
            EXPECT_FALSE(said.contains(QString::fromStdString(thermo::shortest_text(first.value))));
            EXPECT_FALSE(runs::practice_log().back().right);
            EXPECT_EQ(runs::practice_log().back().tries, 2);
        }
    }
}

// F5 raises the page; a problem with a long statement and its figure never grow the window.
TEST_F(PracticePage, F5RaisesThePageAndAProblemKeepsTheWindowsSize) {
    window->show_frame(ui::PageKind::SimulationPage);
    const QSize before = window->size();
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_TRUE(page->isVisible());
    new_problem(thermo::PracticeKind::McCabeThiele, "Ethanol-Water", kSeed);
    click(page->choice_buttons[0]);
    click(page->solution_button);
    EXPECT_EQ(window->size(), before);
}

TEST_F(PracticePage, AnEmptyBoxIsNotAnswered) {
    new_problem(thermo::PracticeKind::Flash, "Ethanol-Water", kSeed);
    click(page->check_button);
    EXPECT_EQ(page->verdict(2), "V/F is not answered.");
    EXPECT_FALSE(runs::practice_log().back().right);
}

// The figure waits for the prediction; each hint adds to it; the solution draws the whole
// construction and states every value.
TEST_F(PracticePage, HintsBuildTheConstructionAndTheSolutionShowsEveryValue) {
    for (const auto kind : {thermo::PracticeKind::McCabeThiele, thermo::PracticeKind::Flash,
                            thermo::PracticeKind::BubblePoint, thermo::PracticeKind::Pxy}) {
        SCOPED_TRACE(thermo::practice_kind_name(kind));
        const thermo::PracticeProblem p = core_problem(kind, "Ethanol-Water", kSeed);
        new_problem(kind, "Ethanol-Water", kSeed);
        EXPECT_FALSE(page->figure_revealed());
        EXPECT_FALSE(page->hint_button->isEnabled());
        ASSERT_EQ(page->choice_buttons.size(), static_cast<int>(p.prediction.choices.size()));
        click(page->choice_buttons[0]);
        EXPECT_TRUE(page->figure_revealed());
        EXPECT_TRUE(page->prediction->text().contains(QString::fromStdString(
            p.prediction.choices[static_cast<std::size_t>(p.prediction.answer)])));

        int before = visible_curves();
        for (std::size_t step = 0; step < p.construction.hints.size(); ++step) {
            click(page->hint_button);
            EXPECT_TRUE(
                page->hints->text().contains(QString::fromStdString(p.construction.hints[step])));
            const int now = visible_curves();
            // The volatility's last steps are formulas, not lines.
            if (kind != thermo::PracticeKind::Volatility && step < 2) {
                EXPECT_GT(now, before) << "step " << step + 1;
            }
            before = now;
        }
        EXPECT_TRUE(page->solution->text().isEmpty());
        click(page->solution_button);
        for (const thermo::PracticeAnswer& a : p.answers) {
            EXPECT_TRUE(page->solution->text().contains(
                QString::fromStdString(thermo::fixed_text(a.value, a.decimals))))
                << a.name;
        }
        EXPECT_TRUE(runs::practice_log().back().solution_shown);
        EXPECT_TRUE(page->figure_revealed());
    }
}

// A mixture opened in this launch is offered beside the built-in pairs once the page is shown
// again, and sets problems under its own name.
TEST_F(PracticePage, OffersOpenedMixtures) {
    thermo::Mixture own = thermo::resolve_system("Ethanol-Water");
    own.name = "Class Pair <b>7</b>";
    ui::add_opened_mixture(own, root.filePath("class.json"));
    window->show_frame(ui::PageKind::SimulationPage);
    window->show_frame(ui::PageKind::PracticePage);
    EXPECT_TRUE(page->system_select->items().contains("Class Pair <b>7</b>"));
    EXPECT_TRUE(page->system_select->items().contains("Ethanol-Water"));
    new_problem(thermo::PracticeKind::DewPoint, "Class Pair <b>7</b>", kSeed);
    EXPECT_EQ(runs::practice_log().back().system, "Class Pair <b>7</b>");
    EXPECT_TRUE(page->heading->text().startsWith("Class Pair <b>7</b>"));
    EXPECT_EQ(page->heading->textFormat(), Qt::PlainText);
    ui::clear_opened_mixtures();
}

// "Surprise Me" from a fixed seed sets the problem the core's pick names.
TEST_F(PracticePage, SurpriseMeSetsTheCoresPick) {
    runs::set_practice_surprise_seed(7);
    click(page->surprise_button);
    const QString system = page->system_select->get();
    const auto kind = thermo::practice_kind_of(page->kind_select->get().toStdString());
    ASSERT_TRUE(kind);
    const thermo::PracticeLogRecord& record = runs::practice_log().back();
    EXPECT_EQ(record.system, system.toStdString());
    EXPECT_EQ(record.kind, thermo::practice_kind_name(*kind));
    EXPECT_EQ(
        page->statement->text(),
        QString::fromStdString(core_problem(*kind, system.toStdString(), record.seed).statement));
}

// The log holds every problem and its tries, written as the core's CSV; a file that cannot be
// written is refused on the status line.
TEST_F(PracticePage, SavesTheLogAsTheCoresCsv) {
    new_problem(thermo::PracticeKind::BubblePoint, "Ethanol-Water", kSeed);
    answer(core_problem(thermo::PracticeKind::BubblePoint, "Ethanol-Water", kSeed));
    new_problem(thermo::PracticeKind::Flash, "Ethanol-Water", 7);
    click(page->check_button);
    const QString path = root.filePath("log.csv");
    runs::set_practice_save_dialog([&path](const QString&, const QString&) { return path; });
    click(page->save_log_button);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string csv = file.readAll().toStdString();
    EXPECT_EQ(csv, thermo::practice_log_csv(runs::practice_log()));
    EXPECT_EQ(runs::practice_log().size(), 2u);
    EXPECT_NE(csv.find("Problem,Kind,System,Seed"), std::string::npos);
    EXPECT_NE(csv.find("bubble-point,Ethanol-Water,42"), std::string::npos);

    // The same table as a workbook sheet to hand in: numbers where the log counts, text else.
    const QString book_path = root.filePath("log.xlsx");
    runs::set_practice_save_dialog(
        [&book_path](const QString&, const QString&) { return book_path; });
    click(page->save_log_workbook_button);
    const xlsx::Workbook book = xlsx::read_workbook(book_path);
    const xlsx::Sheet* sheet = book.find("Practice Log");
    ASSERT_NE(sheet, nullptr);
    const auto table = thermo::practice_log_table(runs::practice_log());
    ASSERT_EQ(table.size(), 3u);
    for (std::size_t row = 0; row < table.size(); ++row) {
        for (std::size_t column = 0; column < table[row].size(); ++column) {
            const xlsx::CellValue* cell =
                sheet->find(static_cast<int>(row), static_cast<int>(column));
            if (table[row][column].empty()) { // no answers checked yet: an empty cell
                EXPECT_EQ(cell, nullptr) << row << "," << column;
                continue;
            }
            ASSERT_NE(cell, nullptr) << row << "," << column;
            const bool number = row > 0 && (column == 0 || column == 8);
            EXPECT_EQ(cell->kind, number ? xlsx::CellValue::Number : xlsx::CellValue::Text);
            EXPECT_EQ(number ? thermo::shortest_text(cell->number) : cell->text.toStdString(),
                      table[row][column]);
        }
    }

    ASSERT_TRUE(QDir(root.path()).mkdir("taken.csv"));
    runs::set_practice_save_dialog(
        [this](const QString&, const QString&) { return root.filePath("taken.csv"); });
    click(page->save_log_button);
    EXPECT_TRUE(page->status->text().startsWith("Log Not Saved!"));
}

} // namespace
