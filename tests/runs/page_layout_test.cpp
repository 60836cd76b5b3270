// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What the window shows of the pages: figures inside the window and growing with it, status
// lines whose long messages are whole or in their tool tips, tables without stale headings.
#include "tests/runs/lab_fixture.hpp"
#include "tests/support/shown_text.hpp"
#include "ui/explore_page.hpp"
#include "ui/mixture_opening.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/status_label.hpp"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

namespace {

using test_support::shown_tooltip;

const QString kExamples = QStringLiteral(BREVANT_SOURCE_DIR "/examples/");

class PageLayout : public lab_test::LabRun {
protected:
    void SetUp() override {
        ui::clear_opened_mixtures();
        LabRun::SetUp();
    }
    void TearDown() override {
        ui::clear_opened_mixtures();
        LabRun::TearDown();
    }

    // The widget's rectangle in the window's coordinates.
    QRect in_window(const QWidget* widget) const {
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
    }

    // The tool tip a person sees on resting the pointer on the widget.
    static QString tooltip_shown(QWidget* widget) {
        QToolTip::hideText();
        const QPoint inside(2, 2);
        QHelpEvent help(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? shown_tooltip(QToolTip::text()) : QString();
    }
};

// An opened mixture gives the Explore heading a second line (its model); each page's figures
// stay inside the window and grow when the window does.
TEST_F(PageLayout, FiguresStayInsideTheWindowAndGrowWithIt) {
    ASSERT_TRUE(ui::open_mixture_file(kExamples + "acetone-chloroform.json"));
    window->show_frame(ui::PageKind::ExplorePage);
    click(ui::Explore_Page->step_button);
    ASSERT_TRUE(ui::Explore_Page->heading->text().contains("\nModel: van Laar"));
    const struct {
        const char* page;
        ui::PageKind kind;
        std::function<QWidget*()> area;
    } cases[] = {
        {"Explore", ui::PageKind::ExplorePage,
         [] { return ui::Explore_Page->figure(ui::ExplorePage::kViews[0])->parentWidget(); }},
        {"Lab Data", ui::PageKind::LabDataPage, [this] { return page->figure_tabs; }},
    };
    for (const auto& c : cases) {
        window->show_frame(c.kind);
        QApplication::processEvents();
        QWidget* area = c.area();
        EXPECT_TRUE(window->rect().contains(in_window(area))) << c.page;
        EXPECT_GT(area->height(), window->height() / 2) << c.page;
    }
    const QSize before = window->size();
    for (const auto& c : cases) {
        window->show_frame(c.kind);
        window->resize(before + QSize(300, 200));
        QApplication::processEvents();
        const QSize grown = c.area()->size();
        window->resize(before);
        QApplication::processEvents();
        EXPECT_GE(grown.width(), c.area()->width() + 250) << c.page;
        EXPECT_GE(grown.height(), c.area()->height() + 150) << c.page;
    }
}

// A message longer than its line has room for stays inside the window, is shown cut, and its
// tool tip shows it whole.
TEST_F(PageLayout, ALongStatusMessageIsWholeInItsToolTip) {
    const QString message = "Mixtures/" + QString(60, 'a') + ".json: " +
                            QString("this field is not part of a mixture file. ").repeated(6) +
                            "\nSecond line\nThird line\nFourth line\nFifth line\nSixth line"
                            "\nSeventh line";
    const struct {
        const char* where;
        ui::PageKind kind;
        std::function<ui::StatusLabel*()> show;
    } cases[] = {
        {"simulator", ui::PageKind::SimulationPage,
         [&] {
             ui::set_status(message, "yellow");
             return qobject_cast<ui::StatusLabel*>(ui::Info_Label);
         }},
        {"Explore", ui::PageKind::ExplorePage,
         [&] {
             ui::Explore_Page->set_status(message, "yellow");
             return qobject_cast<ui::StatusLabel*>(ui::Explore_Page->status);
         }},
        {"Lab Data", ui::PageKind::LabDataPage,
         [&] {
             page->set_status(message, "yellow");
             return qobject_cast<ui::StatusLabel*>(page->status);
         }},
    };
    for (const auto& c : cases) {
        window->show_frame(c.kind);
        ui::StatusLabel* status = c.show();
        ASSERT_NE(status, nullptr) << c.where;
        QApplication::processEvents();
        EXPECT_FALSE(status->grab().isNull());
        EXPECT_TRUE(window->rect().contains(in_window(status))) << c.where;
        EXPECT_TRUE(status->cut()) << c.where;
        EXPECT_EQ(tooltip_shown(status), message) << c.where;
    }
    // A message that fits is shown whole.
    ui::set_status("Run #1  Runtime: 0s", "white");
    window->show_frame(ui::PageKind::SimulationPage);
    QApplication::processEvents();
    EXPECT_FALSE(qobject_cast<ui::StatusLabel*>(ui::Info_Label)->cut());
}

// A fit cleared by a change of the data leaves its tables without columns, not numbered ones.
TEST_F(PageLayout, ClearedModelTablesShowNoHeadings) {
    window->show_frame(ui::PageKind::LabDataPage);
    paste(lab_test::example_text());
    click(page->fit_button);
    ASSERT_GT(page->parameter_table->columnCount(), 0) << page->status->text().toStdString();
    page->data_table->item(1, 1)->setText("368.2");
    for (const QTableWidget* table : {page->statistics_table, page->parameter_table}) {
        EXPECT_EQ(table->columnCount(), 0) << table->accessibleName().toStdString();
        EXPECT_EQ(table->rowCount(), 0) << table->accessibleName().toStdString();
    }
}

} // namespace
