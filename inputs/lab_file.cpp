// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Reading a lab data file from disk: the checks that come before its text is parsed.
#include "lab_data.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace inputs {

namespace {

LabTextResult refused(const QString& name, const QString& problem) {
    return {std::nullopt, QStringLiteral("%1: %2.").arg(name, problem)};
}

QString file_name_of(const QString& path) {
    const QFileInfo info(QDir::cleanPath(path)); // "data/" is named "data"
    return info.fileName().isEmpty() ? path : info.fileName();
}

bool starts_as_utf16(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace

LabTextResult read_lab_text_file(const QString& path) {
    const QFileInfo info(QDir::cleanPath(path));
    const QString name = file_name_of(path);
    if (!info.exists()) {
        return refused(name, QStringLiteral("there is no such file"));
    }
    if (info.isDir()) {
        return refused(name, QStringLiteral("this is a folder, not a data file"));
    }
    const QString too_large =
        QStringLiteral("the file is larger than 4 MiB, too large for a table of lab data");
    if (info.size() > kMaxLabFileBytes) {
        return refused(name, too_large);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(name,
                       QStringLiteral("the file could not be opened (%1)").arg(file.errorString()));
    }
    // Read at most one byte past the limit: the file may have grown since it was measured.
    const QByteArray bytes = file.read(kMaxLabFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return refused(name,
                       QStringLiteral("the file could not be read (%1)").arg(file.errorString()));
    }
    if (bytes.size() > kMaxLabFileBytes) {
        return refused(name, too_large);
    }
    if (starts_as_utf16(bytes)) {
        return refused(name,
                       QStringLiteral("the file is UTF-16 text; save it as UTF-8 (CSV UTF-8)"));
    }
    if (bytes.contains('\0')) {
        return refused(name, QStringLiteral("this is not a text file"));
    }
    QStringDecoder decoder(QStringDecoder::Utf8); // skips a leading byte-order mark
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        return refused(name, QStringLiteral("the file is not UTF-8 text; save it as UTF-8 "
                                            "(CSV UTF-8)"));
    }
    return {text, {}};
}

LabDataResult read_lab_data_file(const QString& path) {
    const LabTextResult text = read_lab_text_file(path);
    if (!text.text) {
        return {std::nullopt, text.error};
    }
    return parse_lab_data(*text.text, file_name_of(path));
}

} // namespace inputs
