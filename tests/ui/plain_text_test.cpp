// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Text from the user's files is shown as written: never as HTML, whose pictures Qt would fetch
// (a file, a pipe, /dev/zero) and whose sizes it would obey.
#include "tests/support/shown_text.hpp"
#include "tests/ui/main_window_fixture.hpp"
#include "ui/external_open.hpp"
#include "ui/mixture_opening.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/plain_text.hpp"
#include "ui/simulation_page.hpp"

#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using test_support::shown_text;
using test_support::shown_tooltip;

TEST(PlainText, ToolTipsShowTheirTextAsWritten) {
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"a picture", QStringLiteral("<img src=/dev/zero width=9999>")},
        {"a heading and an entity", QStringLiteral("<h1>x</h1> &amp; y")},
        {"line breaks and double spaces", QStringLiteral("Opened <b>a.tsv</b>\nPress  Fit")},
        {"a plain sentence", QStringLiteral("Run #1  Runtime: 0s")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown_tooltip(ui::plain_tooltip(c.text)), c.text) << c.what;
    }
    EXPECT_TRUE(ui::plain_tooltip({}).isEmpty()); // no text, no tool tip
}

TEST(PlainText, LabelsShowTheirTextAsWritten) {
    QWidget parent;
    const QString text = QStringLiteral("<img src=/dev/zero width=9999>");
    QLabel* made = ui::plain_label(text, &parent);
    QLabel* kept = ui::plain(new QLabel(&parent));
    kept->setText(text);
    for (const QLabel* label : {made, kept}) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(shown_text(label), text);
    }
}

// The message that offers an address to copy: a path may hold anything.
TEST(PlainText, CopyableMessageShowsItsTextAsWritten) {
    const QString text = QStringLiteral("Brevant could not open <h1>x</h1>");
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        shown = shown_text(box->text(), box->textFormat());
        box->accept();
    });
    ui::show_copyable_message(nullptr, "Brevant", text);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}

// A refused file in the mixtures folder is reported on every launch: its unknown key, a picture
// 9999 pixels wide, reaches the status line as written and the window neither grows nor stops.
class LaunchWithRefusedMixture : public app_test::ProcessStateTest {
protected:
    void TearDown() override {
        ProcessStateTest::TearDown();
        ui::clear_opened_mixtures();
    }
};

TEST_F(LaunchWithRefusedMixture, StatusLineShowsTheRefusalAsWrittenAndTheWindowStaysUp) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString picture_path = folder.filePath("p.png");
    ASSERT_TRUE(picture.save(picture_path));
    const QString key = "<img src=" + picture_path + " width=9999 height=9999>";
    QFile file(folder.filePath("hostile.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "brevant-mixture", "version": 1, ")" + key.toUtf8() + R"(": 1})");
    file.close();

    window = std::make_unique<ui::MainApp>(app_test::source_assets());
    ui::open_start_up_mixtures(folder.path());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Until the refusal is on screen: painted, as a person sees it.
    ASSERT_TRUE(QTest::qWaitFor([] { return ui::Info_Label->text().contains("hostile.json"); }));
    EXPECT_FALSE(window->grab().isNull());
    QApplication::processEvents();

    EXPECT_EQ(ui::Info_Label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(shown_text(ui::Info_Label).contains(key)) << shown_text(ui::Info_Label).toStdString();
    EXPECT_LT(ui::Info_Label->sizeHint().height(), 1000);
    EXPECT_LT(window->width(), 3000);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
