// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QByteArray>

namespace xlsx {

// The styles part with our header look in it (bold text of the workbook's default font, thin
// borders, centred), and that look's cell format index.
struct HeaderStyle {
    QByteArray styles_xml; // unchanged when the look was already there
    int index = -1;        // -1: the part has no cell formats to add to; headers stay plain
};

// Finds a cell format with our look, or appends one font, one border and one format (with their
// counts) and changes nothing else of the part. Throws WorkbookEditError for a part that is not
// well-formed.
HeaderStyle ensure_header_style(const QByteArray& styles_xml);

// A styles part for a new workbook: the default format 0 and our header format 1.
QByteArray new_styles_xml();

} // namespace xlsx
