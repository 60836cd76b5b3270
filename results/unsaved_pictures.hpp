// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>

namespace results {

// A picture is written before its block. While it waits for the block, a note beside it
// (".<picture's name>.unsaved") records which workbook file was there before: a save killed in
// between leaves the note, and the next save in the folder (under the results name's lock, so no
// other save is under way) removes the picture when the workbook is still that file, the block
// never having reached it.

// Writes the note for `image_file`; empty, with `reason`, when it cannot be written.
QString note_unsaved_picture(const QString& image_file, const QString& workbook_file,
                             QString& reason);

// The picture's save is over, its block written or not: the note goes.
void forget_note(const QString& note);

// Removes the pictures whose saves were killed before their block was written, and every note.
void remove_unsaved_pictures(const QString& folder, const QString& workbook_file);

} // namespace results
