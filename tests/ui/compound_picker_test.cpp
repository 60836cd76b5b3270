// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The compound picker: searching as the user types, picking with the keyboard, the models the
// library has for the pair, and the core's refusals.
#include "tests/ui/focus_window.hpp"
#include "thermo/library_table.hpp"
#include "ui/compound_picker.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A shown picker over the program's own compound table.
struct ShownPicker {
    ShownPicker() : picker(thermo::compound_library()) {
        picker.show();
        picker.activateWindow();
        shown = QTest::qWaitForWindowActive(&picker);
    }

    // Types `text` into the search field key by key, replacing what was there.
    void search(const QString& text) {
        picker.search()->selectAll();
        QTest::keyClicks(picker.search(), text);
    }

    // Searches `text` and presses Enter: the first match is picked.
    void pick(const QString& text) {
        search(text);
        QTest::keyClick(picker.search(), Qt::Key_Return);
    }

    QStringList column(int column) const {
        QStringList texts;
        for (int row = 0; row < picker.results()->topLevelItemCount(); ++row) {
            texts.append(picker.results()->topLevelItem(row)->text(column));
        }
        return texts;
    }

    QStringList models() const {
        QStringList names;
        for (int i = 0; i < picker.model_select()->count(); ++i) {
            names.append(picker.model_select()->itemText(i));
        }
        return names;
    }

    ui::CompoundPicker picker;
    bool shown = false;
};

} // namespace

TEST(CompoundPicker, SearchFindsByNameCasAndFormulaIgnoringCase) {
    ShownPicker p;
    ASSERT_TRUE(p.shown);
    EXPECT_TRUE(p.picker.search()->hasFocus());
    struct Case {
        QString typed;
        QString first; // the first row's name
        QString cas;
    };
    const Case cases[] = {
        {"CYCLOHEXANE", "Cyclohexane", "110-82-7"},
        {"benzene", "Benzene", "71-43-2"},
        {"71-43-2", "Benzene", "71-43-2"},
        {"c6h12", "", "110-82-7"}, // a formula: cyclohexane among its isomers
    };
    for (const Case& c : cases) {
        p.search(c.typed);
        const QStringList names = p.column(0);
        ASSERT_FALSE(names.isEmpty()) << c.typed.toStdString();
        if (!c.first.isEmpty()) {
            EXPECT_EQ(names.front(), c.first) << c.typed.toStdString();
        }
        EXPECT_TRUE(p.column(1).contains(c.cas)) << c.typed.toStdString();
    }
    // Each row shows what the core lists: CAS, formula, Tb and the models.
    p.search("71-43-2");
    ASSERT_EQ(p.column(0), QStringList{"Benzene"});
    const QTreeWidgetItem* row = p.picker.results()->topLevelItem(0);
    EXPECT_EQ(row->text(2), "C6H6");
    EXPECT_EQ(row->text(3), "80.09");
    EXPECT_EQ(row->text(4), "unifac,dortmund,wilson,nrtl,uniquac");
    EXPECT_EQ(row->text(5), "");
    p.search("zzqq");
    EXPECT_TRUE(p.column(0).isEmpty());
}

TEST(CompoundPicker, MarksCompoundsWhoseBoilingPointDisagreesWithTheirCorrelation) {
    ShownPicker p;
    p.search("75-04-7"); // ethylamine
    ASSERT_EQ(p.column(0), QStringList{"Ethylamine"});
    EXPECT_EQ(p.column(5), QStringList{"inconsistent Tb"});
}

TEST(CompoundPicker, OffersOnlyTheModelsTheLibraryHasForThePair) {
    struct Case {
        QString first, second;
        QStringList models;
    };
    const Case cases[] = {
        {"71-43-2", "110-82-7", {"UNIFAC", "modified UNIFAC (Dortmund 2016)"}}, // groups only
        {"71-43-2",
         "108-88-3",
         {"UNIFAC", "modified UNIFAC (Dortmund 2016)", "Wilson (T-dependent)", "NRTL (T-dependent)",
          "UNIQUAC (T-dependent)"}},
        {"98-95-3", "591-50-4", {"UNIFAC"}}, // Dortmund lacks ACNO2 with I
    };
    for (const Case& c : cases) {
        ShownPicker p;
        p.pick(c.first);
        p.pick(c.second);
        EXPECT_EQ(p.models(), c.models) << c.first.toStdString() << " " << c.second.toStdString();
        EXPECT_TRUE(p.picker.ok_button()->isEnabled());
        EXPECT_TRUE(p.picker.mixture().has_value());
    }
}

TEST(CompoundPicker, ShowsTheSourceOfTheChosenModel) {
    ShownPicker p;
    p.pick("benzene");
    p.pick("cyclohexane");
    EXPECT_EQ(p.picker.source()->text(), "UNIFAC, ChemSep 8.32");
    p.picker.model_select()->setCurrentIndex(1);
    EXPECT_EQ(p.picker.source()->text(), "modified UNIFAC (Dortmund 2016), ChemSep 8.32");
    ASSERT_TRUE(p.picker.mixture().has_value());
    EXPECT_EQ(p.picker.mixture()->name, "Benzene-Cyclohexane (ChemSep)");
}

TEST(CompoundPicker, RefusesWithTheCoresSentence) {
    struct Case {
        QString first, second, sentence;
    };
    const Case cases[] = {
        {"71-43-2", "benzene", "the two compounds must differ; both are Benzene"},
        {"7732-18-5", "591-50-4",
         "UNIFAC has no parameters between main groups H2O (main group 7) and I (main group 32)"},
    };
    for (const Case& c : cases) {
        ShownPicker p;
        p.pick(c.first);
        p.pick(c.second);
        EXPECT_EQ(p.picker.source()->text(), c.sentence);
        EXPECT_EQ(p.picker.model_select()->count(), 0);
        EXPECT_FALSE(p.picker.ok_button()->isEnabled());
        EXPECT_FALSE(p.picker.mixture().has_value());
    }
}

TEST(CompoundPicker, KeyboardArrowsPickEnterAcceptsEscCancels) {
    {
        ShownPicker p;
        ASSERT_TRUE(p.shown);
        p.search("hexane");
        const QStringList names = p.column(0);
        ASSERT_GE(names.size(), 2);
        QTest::keyClick(p.picker.search(), Qt::Key_Down); // the second match
        QTest::keyClick(p.picker.search(), Qt::Key_Return);
        ASSERT_EQ(p.picker.picked().size(), 1U);
        EXPECT_EQ(QString::fromStdString(p.picker.picked()[0]->name), names[1]);
        EXPECT_TRUE(p.picker.search()->hasFocus());
        EXPECT_TRUE(p.picker.isVisible()); // Enter in the search picks; it does not close

        p.pick("benzene"); // the pair is complete: the model list takes the keys
        EXPECT_TRUE(p.picker.model_select()->hasFocus());
        QTest::keyClick(p.picker.model_select(), Qt::Key_Return);
        EXPECT_EQ(p.picker.result(), QDialog::Accepted);
    }
    {
        ShownPicker p;
        p.pick("benzene");
        QTest::keyClick(p.picker.search(), Qt::Key_Escape);
        EXPECT_EQ(p.picker.result(), QDialog::Rejected);
        EXPECT_FALSE(p.picker.isVisible());
    }
}
