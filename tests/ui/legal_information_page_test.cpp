// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/assets.hpp"
#include "ui/external_open.hpp"
#include "ui/legal_information_page.hpp"
#include "ui/scaling.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Every character of every link must have this foreground colour.
const QColor kBlue(0x00, 0x00, 0xFF);
// The two section headings must have this colour, with no font checks.
const QColor kDarkBlue(0x00, 0x00, 0x8B);
// The heading label, the text box and every italic or bold run must use this family.
const QString kFamily = QStringLiteral("Times New Roman");

// Each licence name is a link to its address, and the address itself must not appear in the plain
// text.
const QString kGplName = QStringLiteral("GNU General Public License, version 3 or later");
const QString kGplUrl = QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html");
const QString kCcName = QStringLiteral("Creative Commons Attribution-ShareAlike 4.0 International");
const QString kCcUrl = QStringLiteral("https://creativecommons.org/licenses/by-sa/4.0/");
const QString kRef3Url = QStringLiteral("https://www.qcustomplot.com/");
// Reference [9] is a path to a file among the assets, not an address, so it stays plain text and a
// click on it opens nothing.
const QString kRef9 = QStringLiteral("Assets/") + QLatin1String(ui::kThemeFile);

// These are the two group headings whose italic must run to the end of their line.
const QString kStandardGroup = QStringLiteral("Qt 6 standard libraries [1]");
const QString kOtherGroup = QStringLiteral("Other libraries linked by Brevant:");

// Each test gets a fresh page shown at 900x1000, with its text box found by object name; link
// clicks are recorded in opened_ rather than opened.
class LegalInformationPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both arguments are null, so the page is its own top-level window.
        page_ = std::make_unique<ui::LegalInformationPage>(nullptr, nullptr);
        page_->resize(900, 1000);
        page_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
        box_ = page_->findChild<QTextEdit*>(QStringLiteral("legal_text"));
        ASSERT_NE(box_, nullptr);
        // The opener is static and shared, so it is set per test and reset in TearDown, and no
        // later test keeps a lambda that holds this fixture.
        ui::LegalInformationPage::set_url_opener(
            [this](const QUrl& url) { opened_.push_back(url.toString()); });
    }

    // Without this reset, the static opener would still hold a lambda pointing at a destroyed
    // fixture.
    void TearDown() override { ui::LegalInformationPage::set_url_opener({}); }

    // Indices in this text are used directly as cursor positions, because each block break is one
    // character here and one position in the document.
    QString plain() const { return box_->document()->toPlainText(); }

    // Position of the first character of the first occurrence of text (fails if absent).
    int find(const QString& text) const {
        // When the text is absent, indexOf gives -1; the expectation reports it and the caller
        // still receives -1.
        const int pos = static_cast<int>(plain().indexOf(text));
        EXPECT_GE(pos, 0) << text.toStdString();
        return pos;
    }

    // This returns the format of the single character at pos; the cursor is placed after it, so
    // pos 0 puts the cursor at 1 and yields the first character's format.
    QTextCharFormat format_at(int pos) const {
        QTextCursor cursor(box_->document());
        cursor.setPosition(pos + 1); // the format of the character before the cursor
        return cursor.charFormat();
    }

    // The middle of the character at pos, in viewport coordinates, scrolled into view.
    QPoint point_at(int pos) const {
        QTextCursor cursor(box_->document());
        cursor.setPosition(pos);
        // Moving the cursor there and calling ensureCursorVisible scrolls the box first, so the
        // rects below match what is on screen and a later click lands on that character.
        box_->setTextCursor(cursor);
        box_->ensureCursorVisible();
        const QRect left = box_->cursorRect(cursor);
        cursor.setPosition(pos + 1);
        const QRect right = box_->cursorRect(cursor);
        // x is halfway between the cursor's left edge before and after the character, which is the
        // middle of its glyph; y is the middle of its line.
        return {(left.left() + right.left()) / 2, left.center().y()};
    }

    void move_to(const QPoint& point) const {
        QWidget* viewport = box_->viewport();
        // This is a move with no buttons held, like a hovering pointer; it goes to the viewport,
        // where the text edit receives mouse events and sets the pointer shape.
        QMouseEvent move(QEvent::MouseMove, QPointF(point), viewport->mapToGlobal(QPointF(point)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }

    Qt::CursorShape pointer() const { return box_->viewport()->cursor().shape(); }

    std::unique_ptr<ui::LegalInformationPage> page_;
    QTextEdit* box_ = nullptr;
    std::vector<QString> opened_;
};

struct LinkCase {
    QString text;
    QString url;
};

// The list holds the two licence names plus reference lines; for a reference, only the address
// after "[n] " is the link.
std::vector<LinkCase> all_links() {
    std::vector<LinkCase> links = {{kGplName, kGplUrl}, {kCcName, kCcUrl}};
    const char* references[] = {"https://doc.qt.io/qt-6/",
                                "https://www.gnu.org/licenses/lgpl-3.0.html",
                                "https://www.qcustomplot.com/",
                                "http://devernay.free.fr/hacks/cminpack/",
                                "https://libxlsxwriter.github.io/",
                                "https://libzip.org/",
                                "https://zlib.net/",
                                "http://www.libpng.org/pub/png/libpng.html"};
    // References 1 to 8 become "[n] address"; for i = 0, n is 1.
    for (int i = 0; i < 8; ++i) {
        const QString address = QString::fromLatin1(references[i]);
        links.push_back({QStringLiteral("[%1] %2").arg(i + 1).arg(address), address});
    }
    // Reference 9 is left out because it is a plain path, and [10] is added separately.
    const QString artistic = QStringLiteral("https://opensource.org/license/artistic-2-0");
    links.push_back({QStringLiteral("[10] ") + artistic, artistic});
    return links;
}

// The range that is the link: a licence name, or the address part of a reference line.
int link_start(const LinkCase& link, int found) {
    // A reference line's link starts after its prefix: for "[3] " plus an address found at p,
    // indexOf(url) is 4, so the link starts at p + 4.
    return link.text.startsWith(QLatin1Char('[')) ? found + link.text.indexOf(link.url) : found;
}

TEST_F(LegalInformationPageTest, EveryLinkRangeIsBlueUnderlinedAndCarriesItsAddress) {
    for (const LinkCase& link : all_links()) {
        SCOPED_TRACE(link.text.toStdString());
        const int start = link_start(link, find(link.text));
        // The end is exclusive: for a reference it is the start plus the address's length, and for
        // a licence it is the start plus the name's length.
        const int end = link.text.startsWith(QLatin1Char('['))
                            ? start + static_cast<int>(link.url.size())
                            : start + static_cast<int>(link.text.size());
        for (int pos = start; pos < end; ++pos) {
            const QTextCharFormat format = format_at(pos);
            ASSERT_EQ(format.foreground().color(), kBlue) << pos;
            ASSERT_TRUE(format.fontUnderline()) << pos;
            ASSERT_EQ(format.anchorHref(), link.url) << pos;
        }
        // The characters right before and after the range must carry no anchor and no underline,
        // so the link does not spill into its neighbours.
        EXPECT_TRUE(format_at(start - 1).anchorHref().isEmpty());
        EXPECT_FALSE(format_at(start - 1).fontUnderline());
        EXPECT_TRUE(format_at(end).anchorHref().isEmpty());
        EXPECT_FALSE(format_at(end).fontUnderline());
    }
}

TEST_F(LegalInformationPageTest, LicenceAddressesAreNotShownInTheText) {
    EXPECT_EQ(plain().count(kGplUrl), 0);
    EXPECT_EQ(plain().count(kCcUrl), 0);
}

TEST_F(LegalInformationPageTest, PointerIsArrowOverEachLinkAndIBeamOffIt) {
    // Three characters into a plain heading is the known position off every link.
    const QPoint off_link = point_at(find(QStringLiteral("Developers:")) + 3);
    move_to(off_link);
    ASSERT_EQ(pointer(), Qt::IBeamCursor);
    for (const LinkCase& link : all_links()) {
        SCOPED_TRACE(link.text.toStdString());
        const int start = link_start(link, find(link.text));
        // Two characters into the link is inside it rather than on an edge.
        move_to(point_at(start + 2));
        EXPECT_EQ(pointer(), Qt::ArrowCursor);
        // The reference number just before the address is plain text.
        move_to(point_at(find(link.text)));
        EXPECT_EQ(pointer(),
                  link.text.startsWith(QLatin1Char('[')) ? Qt::IBeamCursor : Qt::ArrowCursor);
        // Returning off the link each time checks that the I-beam comes back after every link, not
        // just once.
        move_to(point_at(find(QStringLiteral("Developers:")) + 3));
        EXPECT_EQ(pointer(), Qt::IBeamCursor);
    }
}

// Offset 10 into "[3] address" is 6 into the address, while offset 1 falls on the digit, which
// must not open anything.
TEST_F(LegalInformationPageTest, ClicksOpenTheAddressOfALinkWithTheLeftButtonOnly) {
    const struct {
        const char* name;
        QString text;
        int offset;
        Qt::MouseButton button;
        std::vector<QString> expected;
    } cases[] = {
        {"GPL name", kGplName, 5, Qt::LeftButton, {kGplUrl}},
        {"CC BY-SA name", kCcName, 5, Qt::LeftButton, {kCcUrl}},
        {"reference [3]", QStringLiteral("[3] ") + kRef3Url, 10, Qt::LeftButton, {kRef3Url}},
        {"right button on a link", kGplName, 5, Qt::RightButton, {}},
        {"reference [9]", QStringLiteral("[9] ") + kRef9, 8, Qt::LeftButton, {}},
        {"reference number", QStringLiteral("[3] ") + kRef3Url, 1, Qt::LeftButton, {}},
        {"plain text", QStringLiteral("Advisors:"), 2, Qt::LeftButton, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing per case judges each click on its own; an empty expected list means nothing may
        // be opened.
        opened_.clear();
        QTest::mouseClick(box_->viewport(), c.button, Qt::NoModifier,
                          point_at(find(c.text) + c.offset));
        EXPECT_EQ(opened_, c.expected);
    }
}

// Without a browser a click on a link is not lost: the address is shown to be copied.
TEST_F(LegalInformationPageTest, ALinkWithNoBrowserShowsItsAddress) {
    // With the page's own opener cleared, the click goes to the external opener, stubbed here to
    // fail, and every message shown is recorded.
    ui::LegalInformationPage::set_url_opener({});
    QStringList messages;
    ui::set_external_opener([](const QUrl&) { return false; });
    ui::set_message_shower(
        [&messages](QWidget*, const QString&, const QString& text) { messages << text; });
    QTest::mouseClick(box_->viewport(), Qt::LeftButton, Qt::NoModifier,
                      point_at(find(kGplName) + 5));
    // The global hooks are reset before the assertions, so a failing ASSERT cannot leave them set
    // for later tests.
    ui::set_external_opener({});
    ui::set_message_shower({});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(kGplUrl)) << messages[0].toStdString();
}

TEST_F(LegalInformationPageTest, ThemeReferenceIsPlainText) {
    // Adding 4 skips "[9] ", so the checked range is the path alone.
    const int start = find(QStringLiteral("[9] ") + kRef9) + 4;
    for (int pos = start; pos < start + kRef9.size(); ++pos) {
        const QTextCharFormat format = format_at(pos);
        // hasProperty is used rather than a colour comparison, because the path must carry no
        // foreground of its own, not merely a colour other than blue.
        ASSERT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)) << pos;
        ASSERT_FALSE(format.fontUnderline()) << pos;
        ASSERT_FALSE(format.isAnchor()) << pos;
    }
    move_to(point_at(start + 3));
    EXPECT_EQ(pointer(), Qt::IBeamCursor);
}

TEST_F(LegalInformationPageTest, HeadingsAndTheEmphasisedWordCarryTheirStyles) {
    // This is the exact pixel size the italic and bold runs must have for 15 points.
    const int pixels = ui::points_to_pixels(15);
    const struct {
        QString text;
        bool italic;
        bool bold;
        QColor colour; // invalid: no colour of its own
    } cases[] = {
        {QStringLiteral("Developers:"), true, false, {}},
        {QStringLiteral("Advisors:"), true, false, {}},
        {kStandardGroup, true, false, {}},
        {kOtherGroup, true, false, {}},
        {QStringLiteral("NOT"), false, true, {}},
        {QStringLiteral("Credits"), false, false, kDarkBlue},
        {QStringLiteral("Libraries and their licences"), false, false, kDarkBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const int start = find(c.text);
        for (int pos = start; pos < start + c.text.size(); ++pos) {
            const QTextCharFormat format = format_at(pos);
            ASSERT_EQ(format.fontItalic(), c.italic) << pos;
            ASSERT_EQ(format.fontWeight() == QFont::Bold, c.bold) << pos;
            if (c.colour.isValid()) {
                ASSERT_EQ(format.foreground().color(), c.colour) << pos;
            } else {
                ASSERT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)) << pos;
            }
            // Family and size are checked only on italic or bold runs; the coloured headings are
            // judged by colour alone.
            if (c.italic || c.bold) {
                ASSERT_EQ(format.font().family(), kFamily) << pos;
                ASSERT_EQ(format.font().pixelSize(), pixels) << pos;
            }
        }
    }
    // Only the one upper-case word of the note is bold.
    const int word = find(QStringLiteral("NOT"));
    // These skip the characters right beside the word (word - 1 and word + 3) and test one
    // character further out on each side.
    EXPECT_NE(format_at(word - 2).fontWeight(), QFont::Bold);
    EXPECT_NE(format_at(word + 4).fontWeight(), QFont::Bold);
}

TEST_F(LegalInformationPageTest, GroupHeadingsCoverTheWholeLine) {
    const QString whole_lines[] = {kStandardGroup, kOtherGroup};
    for (const QString& start_text : whole_lines) {
        const QTextBlock block = box_->document()->findBlock(find(start_text));
        // A block's length includes its closing separator, so a block of length 10 at position 100
        // has its last visible character at 108.
        const int last = block.position() + block.length() - 2;
        EXPECT_TRUE(format_at(last).fontItalic()) << block.text().toStdString();
    }
}

TEST_F(LegalInformationPageTest, BlankLinesHoldASpaceAndNoStyle) {
    int blanks = 0;
    for (QTextBlock block = box_->document()->begin(); block.isValid(); block = block.next()) {
        // The last block is excluded, because the final line break leaves it empty with no space
        // in it.
        if (block.text().trimmed().isEmpty() && block.next().isValid()) {
            ++blanks;
            EXPECT_EQ(block.text(), QStringLiteral(" "));
            // An empty property set means the blank line carries no style at all, not just no
            // italic and no colour.
            EXPECT_TRUE(format_at(block.position()).properties().isEmpty())
                << "blank line " << blanks;
        }
    }
    // Without at least one blank line, the loop would check nothing and still pass.
    EXPECT_GT(blanks, 0);
}

TEST_F(LegalInformationPageTest, TextFollowsTheStructureOfTheLegalPage) {
    // The layout is checked by line index, so adding or removing one line of the page's text
    // shifts every offset below.
    const QStringList lines = plain().split(QLatin1Char('\n'));
    auto index_of = [&](const QString& line) { return lines.indexOf(line); };
    ASSERT_EQ(lines.at(1), QStringLiteral(" "));
    const auto developers = index_of(QStringLiteral("Developers:"));
    const auto advisors = index_of(QStringLiteral("Advisors:"));
    ASSERT_GT(developers, 0);
    EXPECT_EQ(lines.at(developers - 2), QStringLiteral(" "));
    EXPECT_TRUE(lines.at(developers + 1).startsWith(QStringLiteral("\u25cf ")));
    EXPECT_EQ(lines.at(advisors - 1), QStringLiteral(" "));
    EXPECT_TRUE(lines.at(advisors + 1).startsWith(QStringLiteral("\u25cf ")));

    // This line is matched by its start, since kStandardGroup continues with a reference mark.
    const auto standard = lines.indexOf(QRegularExpression(QStringLiteral("^Qt 6 standard.*")));
    ASSERT_GT(standard, 0);
    EXPECT_EQ(lines.at(standard - 1), QStringLiteral(" "));
    const QString modules[] = {QStringLiteral("1. Qt Core"), QStringLiteral("2. Qt GUI"),
                               QStringLiteral("3. Qt Widgets"),
                               QStringLiteral("4. Qt Print Support")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines.at(standard + 1 + i), modules[i]);
    }
    const auto other = index_of(kOtherGroup);
    // The four module lines and one blank line lie between the two group headings, at standard+1
    // to standard+5.
    EXPECT_EQ(other, standard + 6);
    // Each line must read "n. name - "title" [m]" with m = n + 2, so library 1 cites [3] and
    // library 6 cites [8].
    const QRegularExpression library(QStringLiteral("^(\\d)\\. \\S+ - \"[^\"]+\" \\[(\\d)\\]$"));
    for (int i = 1; i <= 6; ++i) {
        const auto match = library.match(lines.at(other + i));
        ASSERT_TRUE(match.hasMatch()) << lines.at(other + i).toStdString();
        EXPECT_EQ(match.captured(1).toInt(), i);
        EXPECT_EQ(match.captured(2).toInt(), i + 2);
    }
    EXPECT_EQ(lines.at(other + 7), QStringLiteral(" "));
    EXPECT_TRUE(lines.at(other + 9).endsWith(QStringLiteral("[9]")));
    EXPECT_EQ(lines.at(other + 10), QStringLiteral(" "));
    // The compound data's credit and where its licence text is.
    EXPECT_EQ(lines.at(other + 11), QStringLiteral("Compound data:"));
    EXPECT_EQ(lines.at(other + 12),
              QStringLiteral("ChemSep 8.32 pure component data and pair parameters - \"ChemSep "
                             "v8.3 pure component data, Copyright (c) Harry Kooijman and Ross "
                             "Taylor (2021), Artistic License 2.0\" [10]"));
    EXPECT_TRUE(lines.at(other + 13).contains(QStringLiteral("ChemSep-LICENSE.txt")));
    EXPECT_EQ(lines.at(other + 14), QStringLiteral(" "));
    // The reference lines run in order, from [1] at other+15 to [10] at other+24.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(lines.at(other + 14 + k).startsWith(QStringLiteral("[%1] ").arg(k)));
    }
    // other+25 is the empty line after the final break.
    EXPECT_EQ(lines.size(), other + 26); // the last line break leaves an empty last line
}

// Typed keys, deletions, two kinds of paste and a cut of the whole selection must all leave the
// HTML unchanged.
TEST_F(LegalInformationPageTest, TypingAndPastingChangeNothing) {
    const QString before = box_->document()->toHtml();
    box_->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Had the clipboard not taken the text, the paste checks below would prove nothing.
    ASSERT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("pasted"));

    QTest::keyClicks(box_, QStringLiteral("typed text"));
    QTest::keyClick(box_, Qt::Key_Return);
    QTest::keyClick(box_, Qt::Key_Backspace);
    QTest::keyClick(box_, Qt::Key_Delete);
    QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box_, Qt::Key_Insert, Qt::ShiftModifier);
    box_->selectAll();
    QTest::keyClick(box_, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(box_->document()->toHtml(), before);
    EXPECT_FALSE(plain().contains(QStringLiteral("pasted")));
    EXPECT_FALSE(plain().contains(QStringLiteral("typed")));
}

TEST_F(LegalInformationPageTest, ScrollingWorksAndSurvivesHidingThePage) {
    // At 500 pixels high the text must overflow, so the scroll bar has a range to move in.
    page_->resize(900, 500);
    QScrollBar* bar = box_->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    const QPointF centre = box_->viewport()->rect().center();
    // A delta of -120 is one wheel notch toward the reader, which scrolls the text down.
    QWheelEvent wheel(centre, box_->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box_->viewport(), &wheel);
    const int scrolled = bar->value();
    EXPECT_GT(scrolled, 0);
    page_->hide();
    page_->show();
    // Hiding and showing the page must keep the scrolled position.
    EXPECT_EQ(bar->value(), scrolled);
}

TEST_F(LegalInformationPageTest, HeadingAndTextUseTheirFonts) {
    const auto* heading = page_->findChild<QLabel*>(QStringLiteral("legal_heading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Legal Information"));
    const struct {
        QFont font;
        int points;
    } cases[] = {{heading->font(), 25}, {box_->font(), 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.font.family(), kFamily);
        EXPECT_EQ(c.font.pixelSize(), ui::points_to_pixels(c.points));
        EXPECT_FALSE(c.font.italic());
        EXPECT_FALSE(c.font.bold());
    }
}

TEST_F(LegalInformationPageTest, TextBoxIsThirtyCharactersWideAndSixteenLinesHigh) {
    const QFontMetrics metrics(box_->font());
    // The frame, the document margins and, for the width, the always-on scroll bar are taken off
    // the hint to leave the text area.
    const int frame = 2 * box_->frameWidth();
    const int margin = static_cast<int>(2 * box_->document()->documentMargin());
    const QSize hint = box_->sizeHint();
    const int text_width =
        hint.width() - frame - margin - box_->verticalScrollBar()->sizeHint().width();
    const int text_height = hint.height() - frame - margin;
    // The width must fit 30 zero digits but not 31, and the height 16 lines but not 17.
    EXPECT_GE(text_width, metrics.horizontalAdvance(QString(30, QLatin1Char('0'))));
    EXPECT_LT(text_width, metrics.horizontalAdvance(QString(31, QLatin1Char('0'))));
    EXPECT_GE(text_height, 16 * metrics.lineSpacing());
    EXPECT_LT(text_height, 17 * metrics.lineSpacing());
}

TEST_F(LegalInformationPageTest, LayoutKeepsMarginsAndNaturalHeightsAtTheTop) {
    page_->resize(900, 1200);
    QApplication::processEvents();
    const auto* content = page_->findChild<QWidget*>(QStringLiteral("legal_content"));
    const auto* heading = page_->findChild<QLabel*>(QStringLiteral("legal_heading"));
    ASSERT_NE(content, nullptr);
    // The content widget is inset 50 pixels from every page edge.
    EXPECT_EQ(content->geometry(), page_->rect().adjusted(50, 50, -50, -50));
    EXPECT_EQ(heading->geometry().topLeft(), QPoint(10, 10));
    EXPECT_EQ(heading->width(), content->width() - 20);
    EXPECT_EQ(heading->height(), heading->sizeHint().height());
    const QRect box = box_->geometry();
    // bottom() is inclusive, so +1 is the first row under the heading; then come the 10-pixel
    // margin and 30 more, so a heading ending at 39 puts the box top at 80.
    EXPECT_EQ(box.topLeft(), QPoint(30, heading->geometry().bottom() + 1 + 10 + 30));
    EXPECT_EQ(box.width(), content->width() - 60);
    EXPECT_EQ(box.height(), box_->sizeHint().height());
    EXPECT_EQ(box_->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The scroll bar's left edge is past the middle of the box, on its right side.
    EXPECT_GT(box_->verticalScrollBar()->mapTo(box_, QPoint(0, 0)).x(), box.width() / 2);
    EXPECT_EQ(box_->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_TRUE(box_->isReadOnly());
}

} // namespace
