// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/legal_information_page.hpp"

#include "thermo/compound_library.hpp"
#include "ui/assets.hpp"
#include "ui/external_open.hpp"
#include "ui/plain_text.hpp"
#include "ui/scaling.hpp"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Font family shared by the heading, the text box and the group heading and emphasis formats.
const QString kFamily = QStringLiteral("Times New Roman");
// Sizes are in points for scaled_font, margins in logical pixels through logical_pixels, and
// columns and lines size the text box's hint.
constexpr double kHeadingPoints = 25;
constexpr double kTextPoints = 15;
constexpr int kPageMargin = 50;
constexpr int kHeadingMargin = 10;
constexpr int kTextMargin = 30;
constexpr int kTextColumns = 30;
constexpr int kTextLines = 16;

// Link targets of the licence paragraph and of the last reference.
const QString kGplUrl = QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html");
const QString kCcBySaUrl = QStringLiteral("https://creativecommons.org/licenses/by-sa/4.0/");
const QString kArtisticUrl = QStringLiteral("https://opensource.org/license/artistic-2-0");

// A function-local static shared by every page: set_url_opener replaces it, and while it is empty
// open_url falls back to open_external.
std::function<void(const QUrl&)>& url_opener() {
    static std::function<void(const QUrl&)> opener;
    return opener;
}

void open_url(const QUrl& url) {
    if (url_opener()) {
        url_opener()(url);
    } else {
        // Without a browser the address is shown, to be copied.
        open_external(QApplication::activeWindow(), url, "the link");
    }
}

// Link carries an address; the others only change the look of their range.
enum class Style { Link, SectionHeading, GroupHeading, Emphasis };

// start and length count characters of TextBuilder's text, which fill uses directly as positions
// in the document after inserting that text whole.
struct StyledRange {
    int start;
    int length;
    Style style;
    QString href; // links only
};

// Collects the plain text line by line and remembers which ranges get which style, so the
// whole text can be inserted first and styled afterwards.
class TextBuilder {
public:
    // Each appending method returns the builder, so plain, styled and link calls chain into one
    // line of text.
    TextBuilder& plain(const QString& text) {
        text_ += text;
        return *this;
    }
    TextBuilder& styled(const QString& text, Style style, const QString& href = {}) {
        // The range is recorded before the text is appended, so its start is the length so far.
        // Example: plain of 'ab' then link of 'cd' records start 2, length 2.
        ranges_.push_back(
            {static_cast<int>(text_.size()), static_cast<int>(text.size()), style, href});
        text_ += text;
        return *this;
    }
    TextBuilder& link(const QString& text, const QString& href) {
        return styled(text, Style::Link, href);
    }
    void end_line() { text_ += QLatin1Char('\n'); }
    void line(const QString& text) {
        plain(text);
        end_line();
    }
    void line(const QString& text, Style style) {
        styled(text, style);
        end_line();
    }
    // A line holding a single space, used between sections and groups.
    void blank() { line(QStringLiteral(" ")); }

    const QString& text() const { return text_; }
    const std::vector<StyledRange>& ranges() const { return ranges_; }

private:
    QString text_;
    std::vector<StyledRange> ranges_;
};

// Chains plain text and two links into one paragraph and ends it with a single newline.
void add_licence_paragraph(TextBuilder& b) {
    b.plain(QStringLiteral("Brevant is copyright \u00a9 The Brevant contributors. It is offered "
                           "under two licences: its program code under the "))
        .link(QStringLiteral("GNU General Public License, version 3 or later"), kGplUrl)
        .plain(QStringLiteral(" (GPL-3.0-or-later), as its figure library QCustomPlot is itself "
                              "under the GPL, and its artwork under the "))
        .link(QStringLiteral("Creative Commons Attribution-ShareAlike 4.0 International"),
              kCcBySaUrl)
        .plain(QStringLiteral(" licence (CC BY-SA 4.0)."));
    b.end_line();
}

// Each section opens with a section heading and groups its entries under group headings; bulleted
// and numbered items are plain lines.
void add_contributors(TextBuilder& b) {
    b.line(QStringLiteral("Credits"), Style::SectionHeading);
    b.line(QStringLiteral("Developers:"), Style::GroupHeading);
    b.line(QStringLiteral("\u25cf The Brevant development team"));
    b.blank();
    b.line(QStringLiteral("Advisors:"), Style::GroupHeading);
    b.line(QStringLiteral("\u25cf The teachers and students who test Brevant in class"));
}

void add_libraries(TextBuilder& b) {
    b.line(QStringLiteral("Libraries and their licences"), Style::SectionHeading);
    // A sentence mixing plain and emphasised text is built with chained calls and ended by
    // end_line, since line() takes only one style.
    b.plain(QStringLiteral("The licence statements below name the main licence of each library "
                           "in the version Brevant is built with. They are given in good faith "
                           "and are "))
        .styled(QStringLiteral("NOT"), Style::Emphasis)
        .plain(QStringLiteral(" legal advice; the licence that comes with each library is "
                              "authoritative."));
    b.end_line();
    b.blank();
    b.line(QStringLiteral("Qt 6 standard libraries [1], used under the GNU Lesser General Public "
                          "License, version 3 (LGPL-3.0) [2]:"),
           Style::GroupHeading);
    b.line(QStringLiteral("1. Qt Core"));
    b.line(QStringLiteral("2. Qt GUI"));
    b.line(QStringLiteral("3. Qt Widgets"));
    b.line(QStringLiteral("4. Qt Print Support"));
    b.blank();
    b.line(QStringLiteral("Other libraries linked by Brevant:"), Style::GroupHeading);
    b.line(QStringLiteral("1. QCustomPlot - \"GNU General Public License, version 3 or later "
                          "(GPL-3.0-or-later)\" [3]"));
    // The acknowledgement is a condition of the MINPACK licence for the program's own texts.
    b.line(QStringLiteral("2. cminpack - \"Minpack Copyright Notice (1999) University of "
                          "Chicago, a BSD-style licence. This product includes software "
                          "developed by the University of Chicago, as Operator of Argonne "
                          "National Laboratory.\" [4]"));
    b.line(QStringLiteral("3. libxlsxwriter - \"BSD 2-Clause License (BSD-2-Clause)\" [5]"));
    b.line(QStringLiteral("4. libzip - \"BSD 3-Clause License (BSD-3-Clause)\" [6]"));
    b.line(QStringLiteral("5. zlib - \"zlib License (Zlib)\" [7]"));
    b.line(QStringLiteral("6. libpng - \"PNG Reference Library License (libpng)\" [8]"));
    b.blank();
    b.line(QStringLiteral("Visual theme:"));
    b.line(QStringLiteral("Brevant Light theme - our own work, \"Creative Commons "
                          "Attribution-ShareAlike 4.0 International (CC BY-SA 4.0)\" [9]"));
}

// The compound library's data come with a licence that asks for its credit and its text to
// travel with them.
void add_data(TextBuilder& b) {
    b.line(QStringLiteral("Compound data:"), Style::GroupHeading);
    // The source name and credit are read by pointer and size and decoded as UTF-8, so they need
    // no terminating zero.
    b.line(QStringLiteral("%1 pure component data and pair parameters - \"%2\" [10]")
               .arg(QString::fromUtf8(thermo::kLibrarySource.data(),
                                      static_cast<qsizetype>(thermo::kLibrarySource.size())),
                    QString::fromUtf8(thermo::kLibraryCredit.data(),
                                      static_cast<qsizetype>(thermo::kLibraryCredit.size()))));
    b.line(QStringLiteral("The licence text, ChemSep-LICENSE.txt, is installed beside the "
                          "compound table in share/brevant/compounds/ (thermo/data/ in the "
                          "source)."));
}

// Numbers the references in the order written, and they have to match the bracketed numbers in the
// sections above: the eight addresses get 1 to 8 and show their own address as link text, the loop
// leaves number at 9, the theme file takes 9 through number++, and the last link takes 10.
void add_references(TextBuilder& b) {
    const QString addresses[] = {
        QStringLiteral("https://doc.qt.io/qt-6/"),
        QStringLiteral("https://www.gnu.org/licenses/lgpl-3.0.html"),
        QStringLiteral("https://www.qcustomplot.com/"),
        QStringLiteral("http://devernay.free.fr/hacks/cminpack/"),
        QStringLiteral("https://libxlsxwriter.github.io/"),
        QStringLiteral("https://libzip.org/"),
        QStringLiteral("https://zlib.net/"),
        QStringLiteral("http://www.libpng.org/pub/png/libpng.html"),
    };
    int number = 1;
    for (const QString& address : addresses) {
        b.plain(QStringLiteral("[%1] ").arg(number++)).link(address, address);
        b.end_line();
    }
    // The theme ships with the program, so its reference is a file, not a web page.
    b.line(QStringLiteral("[%1] Assets/%2").arg(number++).arg(QLatin1String(kThemeFile)));
    b.plain(QStringLiteral("[%1] ").arg(number)).link(kArtisticUrl, kArtisticUrl);
    b.end_line();
}

// Sections are written in this order, with a blank line between each two.
TextBuilder legal_text() {
    TextBuilder b;
    add_licence_paragraph(b);
    b.blank();
    add_contributors(b);
    b.blank();
    add_libraries(b);
    b.blank();
    add_data(b);
    b.blank();
    add_references(b);
    return b;
}

// Only fields set here change, since fill merges the format; everything else keeps the box's font
// and colour. Link sets the anchor and href that anchorAt reads back, SectionHeading changes only
// the colour, and GroupHeading and Emphasis set a font of the text size that differ only in the
// two flags passed to scaled_font.
QTextCharFormat format_for(const StyledRange& range) {
    QTextCharFormat format;
    switch (range.style) {
    case Style::Link:
        format.setForeground(QColor(QStringLiteral("blue")));
        format.setFontUnderline(true);
        format.setAnchor(true);
        format.setAnchorHref(range.href);
        break;
    case Style::SectionHeading:
        format.setForeground(QColor(QStringLiteral("darkblue")));
        break;
    case Style::GroupHeading:
        format.setFont(scaled_font(kFamily, kTextPoints, true, false));
        break;
    case Style::Emphasis:
        format.setFont(scaled_font(kFamily, kTextPoints, false, true));
        break;
    }
    return format;
}

// The read-only text box: sized in characters and lines of its font, with an arrow pointer
// over links and a left click on a link opening its address.
class LegalTextBox : public QTextEdit {
public:
    // Wraps at the widget width with no horizontal bar and always shows the vertical bar, which
    // sizeHint counts in. Mouse tracking on the viewport delivers move events without a button
    // held, so the pointer can follow links.
    explicit LegalTextBox(QWidget* parent) : QTextEdit(parent) {
        setFont(scaled_font(kFamily, kTextPoints));
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QTextEdit::WidgetWidth);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        viewport()->setMouseTracking(true);
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        const int margin = static_cast<int>(2 * document()->documentMargin());
        const int frame = 2 * frameWidth();
        const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return {kTextColumns * metrics.horizontalAdvance(QLatin1Char('0')) + margin + frame +
                    scroll_bar,
                kTextLines * metrics.lineSpacing() + margin + frame};
    }

    // over_link_ remembers the last state, so the cursor is set only when the pointer crosses a
    // link's edge.
    void update_pointer(const QPoint& viewport_pos) {
        const bool on_link = !anchorAt(viewport_pos).isEmpty();
        if (on_link != over_link_) {
            over_link_ = on_link;
            viewport()->setCursor(on_link ? Qt::ArrowCursor : Qt::IBeamCursor);
        }
    }

protected:
    // The base class handles the move first; then the pointer shape follows the position.
    void mouseMoveEvent(QMouseEvent* event) override {
        QTextEdit::mouseMoveEvent(event);
        update_pointer(event->position().toPoint());
    }

    // The base class still gets every press, so selecting text keeps working; only the left button
    // on an anchor goes on to open_url.
    void mousePressEvent(QMouseEvent* event) override {
        QTextEdit::mousePressEvent(event);
        if (event->button() != Qt::LeftButton) {
            return;
        }
        const QString href = anchorAt(event->position().toPoint());
        if (!href.isEmpty()) {
            open_url(QUrl(href));
        }
    }

    // Scrolling moves the text under a resting pointer, which may enter or leave a link.
    void scrollContentsBy(int dx, int dy) override {
        QTextEdit::scrollContentsBy(dx, dy);
        // The position is mapped from the global cursor position because no mouse event comes with
        // a scroll.
        if (viewport()->underMouse()) {
            update_pointer(viewport()->mapFromGlobal(QCursor::pos()));
        }
    }

private:
    bool over_link_ = false;
};

// Styling after the single insertion only selects and merges, which adds no characters, so the
// positions of later ranges stay as recorded.
void fill(QTextEdit* box) {
    const TextBuilder text = legal_text();
    QTextCursor cursor(box->document());
    cursor.insertText(text.text());
    for (const StyledRange& range : text.ranges()) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format_for(range));
    }
}

} // namespace

// Puts a heading over the text box, each in its own layout cell with margins, inside a content
// widget that the page grid places with its page margin.
LegalInformationPage::LegalInformationPage(QWidget* parent, QWidget* /*controller*/)
    : QWidget(parent) {
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("legal_content"));

    auto* heading = plain_label(QStringLiteral("Legal Information"), content);
    heading->setObjectName(QStringLiteral("legal_heading"));
    heading->setFont(scaled_font(kFamily, kHeadingPoints));

    auto* box = new LegalTextBox(content);
    box->setObjectName(QStringLiteral("legal_text"));

    // The whole text has to be in place before the box turns read-only.
    fill(box);
    box->setReadOnly(true);
    // The I-beam matches over_link_ starting false; moving the box's cursor to the start opens the
    // text at its top.
    box->viewport()->setCursor(Qt::IBeamCursor);
    box->moveCursor(QTextCursor::Start);

    auto* heading_cell = new QVBoxLayout;
    const int heading_margin = logical_pixels(kHeadingMargin);
    heading_cell->setContentsMargins(heading_margin, heading_margin, heading_margin,
                                     heading_margin);
    heading_cell->addWidget(heading);
    auto* box_cell = new QVBoxLayout;
    const int text_margin = logical_pixels(kTextMargin);
    box_cell->setContentsMargins(text_margin, text_margin, text_margin, text_margin);
    box_cell->addWidget(box);

    auto* content_grid = new QGridLayout(content);
    content_grid->setContentsMargins(0, 0, 0, 0);
    content_grid->setSpacing(0);
    content_grid->addLayout(heading_cell, 0, 0);
    content_grid->addLayout(box_cell, 1, 0);
    content_grid->setColumnStretch(0, 1);
    // Heading and text keep their natural heights; spare height stays empty below them.
    content_grid->setRowStretch(2, 1);

    auto* page_grid = new QGridLayout(this);
    const int page_margin = logical_pixels(kPageMargin);
    page_grid->setContentsMargins(page_margin, page_margin, page_margin, page_margin);
    page_grid->setSpacing(0);
    // The content widget alone fills the page grid's single stretched cell.
    page_grid->addWidget(content, 0, 0);
    page_grid->setRowStretch(0, 1);
    page_grid->setColumnStretch(0, 1);
}

// Replaces the opener for every page at once; an empty function restores the open_external
// fallback.
void LegalInformationPage::set_url_opener(std::function<void(const QUrl&)> opener) {
    url_opener() = std::move(opener);
}

} // namespace ui
