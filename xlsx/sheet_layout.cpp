// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "xlsx/sheet_layout.hpp"

#include "xlsx/sheet_cells_xml.hpp"

#include <QBuffer>
#include <QXmlStreamReader>

namespace xlsx {

namespace {

const QString kMainNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");

[[noreturn]] void refuse(const QString& reason) {
    throw WorkbookEditError(reason);
}

// The reader counts its position in UTF-16 code units of the decoded text; this walks the UTF-8
// bytes alongside it. Positions are asked in increasing order, so the walk is done once.
class ByteOffsets {
public:
    explicit ByteOffsets(const QByteArray& bytes) : bytes_(bytes) {
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            byte_ = 3; // the decoder drops a byte order mark
        }
    }
    qsizetype at(qint64 characters) {
        while (characters_ < characters && byte_ < bytes_.size()) {
            const auto lead = static_cast<unsigned char>(bytes_[byte_]);
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            byte_ += length;
            characters_ += length == 4 ? 2 : 1; // beyond U+FFFF: a surrogate pair
        }
        if (characters_ != characters) {
            refuse("cannot follow the worksheet's text");
        }
        return byte_;
    }

private:
    const QByteArray& bytes_;
    qsizetype byte_ = 0;
    qint64 characters_ = 0;
};

int row_number(const QXmlStreamAttributes& attributes, int previous) {
    const QStringView number = attributes.value("r");
    if (number.isEmpty()) {
        return previous + 1;
    }
    bool ok = false;
    const long parsed = number.toLong(&ok);
    if (!ok || parsed < 1 || parsed > kMaxRows || parsed - 1 <= previous) {
        refuse("bad or unordered row number " + number.toString());
    }
    return static_cast<int>(parsed - 1);
}

CellSpan cell_start(const QXmlStreamAttributes& attributes, int row, int previous_column) {
    const QStringView reference = attributes.value("r");
    if (reference.isEmpty()) {
        return {{}, previous_column + 1, false};
    }
    const std::optional<CellPosition> position = parse_cell_reference(reference);
    if (!position || position->first != row || position->second <= previous_column) {
        refuse("bad or unordered cell reference " + reference.toString());
    }
    return {{}, position->second, true};
}

// The reading of one worksheet: the element path, where each open element's start tag began,
// and the rows kept so far.
class LayoutReader {
public:
    LayoutReader(const QByteArray& bytes, const std::set<int>& ours)
        : bytes_(bytes), offsets_(bytes), ours_(ours), next_ours_(ours.begin()) {}

    SheetLayout read() {
        QBuffer device;
        device.setData(bytes_); // shared, not copied; read in pieces, decoded piece by piece
        device.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&device);
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartDocument) {
                check_encoding(xml.documentEncoding());
            } else if (token == QXmlStreamReader::StartElement) {
                start_element(xml);
            } else if (token == QXmlStreamReader::EndElement) {
                end_element(xml);
            }
        }
        if (xml.hasError()) {
            refuse(xml.errorString());
        }
        if (!layout_.sheet_data) {
            refuse("worksheet without sheetData");
        }
        return std::move(layout_);
    }

private:
    static void check_encoding(QStringView encoding) {
        if (!encoding.isEmpty() && encoding.compare(u"UTF-8", Qt::CaseInsensitive) != 0) {
            refuse("worksheet is not UTF-8");
        }
    }

    // The byte offset of the "<" that starts the tag ending at `tag_end`: attribute values
    // cannot hold a raw "<", so the last one before the end is the tag's own.
    qsizetype tag_start(qsizetype tag_end) const { return bytes_.lastIndexOf('<', tag_end - 1); }

    void start_element(const QXmlStreamReader& xml) {
        const qsizetype inner = offsets_.at(xml.characterOffset());
        starts_.push_back(tag_start(inner));
        const QStringView name = xml.name();
        const std::size_t depth = path_.size();
        path_.push_back(name.toString());
        const Span span{starts_.back(), inner, inner};
        if (depth == 0) {
            if (name != u"worksheet" || xml.namespaceUri() != kMainNamespace) {
                refuse("not a worksheet");
            }
            layout_.prefix = xml.prefix().isEmpty() ? QString() : xml.prefix().toString() + ":";
        } else if (depth == 1 && name == u"dimension") {
            layout_.dimension = span;
        } else if (depth == 1 && name == u"sheetData") {
            layout_.sheet_data = span;
            layout_.rows_end = inner;
        } else if (depth == 2 && name == u"row" && path_[1] == u"sheetData") {
            start_row(xml.attributes(), span);
        } else if (depth == 3 && name == u"c" && path_[2] == u"row") {
            CellSpan cell = cell_start(xml.attributes(), row_.row, previous_column_);
            previous_column_ = cell.column;
            if (keep_cells_) {
                cell.span = span;
                layout_.rows.back().cells.push_back(cell);
            }
        }
    }

    void start_row(const QXmlStreamAttributes& attributes, const Span& span) {
        row_ =
            RowSpan{span, row_number(attributes, row_.row), !attributes.value("r").isEmpty(), {}};
        previous_column_ = -1;
        keep_cells_ = ours_.count(row_.row) > 0;
        bool kept = keep_cells_ || !row_.has_number;
        // The first row after rows of ours that the sheet does not have: they go before it.
        for (; next_ours_ != ours_.end() && *next_ours_ <= row_.row; ++next_ours_) {
            kept = true;
        }
        kept_row_ = kept;
        if (kept) {
            layout_.rows.push_back(row_);
        }
    }

    void end_element(const QXmlStreamReader& xml) {
        const qsizetype end = offsets_.at(xml.characterOffset());
        const std::size_t depth = path_.size() - 1;
        const QString& name = path_.back();
        if (depth == 1 && name == u"sheetData") {
            layout_.sheet_data->end = end;
        } else if (depth == 2 && name == u"row" && path_[1] == u"sheetData") {
            layout_.rows_end = end;
            if (kept_row_) {
                layout_.rows.back().span.end = end;
            }
        } else if (depth == 3 && name == u"c" && path_[2] == u"row" && keep_cells_) {
            layout_.rows.back().cells.back().span.end = end;
        }
        path_.pop_back();
        starts_.pop_back();
    }

    const QByteArray& bytes_;
    ByteOffsets offsets_;
    const std::set<int>& ours_;
    std::set<int>::const_iterator next_ours_;
    SheetLayout layout_;
    std::vector<QString> path_;
    std::vector<qsizetype> starts_;
    RowSpan row_{{}, -1, true, {}};
    int previous_column_ = -1;
    bool keep_cells_ = false;
    bool kept_row_ = false;
};

} // namespace

SheetLayout read_layout(const QByteArray& xml, const std::set<int>& rows) {
    return LayoutReader(xml, rows).read();
}

} // namespace xlsx
