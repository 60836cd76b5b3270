// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Reading a mixture file: the file's checks, then its fields one by one, then the mixture's own
// checks in thermo, each refusal named by the field it concerns.
#include "inputs/mixture_file.hpp"

#include "inputs/json_fields.hpp"
#include "inputs/mixture_fields.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStringDecoder>

namespace inputs {

namespace {

const QString kFormat = QStringLiteral("brevant-mixture");
constexpr int kVersion = 1;
constexpr int kMaxMixtureName = 40;

MixtureFileResult refused(const QString& name, const QString& problem) {
    return {std::nullopt, {}, QStringLiteral("%1: %2.").arg(name, problem)};
}

// "line 3, column 12" of a byte offset, as an editor counts them.
QString position_of(const QByteArray& bytes, qsizetype offset) {
    const QByteArray before = bytes.left(offset);
    const qsizetype line_start = before.lastIndexOf('\n') + 1;
    const int column = static_cast<int>(QString::fromUtf8(before.mid(line_start)).size()) + 1;
    return QStringLiteral("line %1, column %2").arg(before.count('\n') + 1).arg(column);
}

QString json_problem(const QByteArray& bytes, const QJsonParseError& error) {
    if (error.error == QJsonParseError::IllegalNumber) {
        // Qt reports the end of the number; a reader looks for its start.
        qsizetype start = error.offset;
        while (start > 0 && QByteArrayView("0123456789+-.eE").contains(bytes[start - 1])) {
            --start;
        }
        return "the file is not valid JSON: the number at " + position_of(bytes, start) +
               " is not a finite number written as JSON writes numbers";
    }
    return "the file is not valid JSON: " + error.errorString() + " at " +
           position_of(bytes, error.offset);
}

// The top-level members in order: format and version first, so that another kind of JSON file
// is named as such rather than by its first missing field.
thermo::MixtureBuild read_fields(const JsonFields& top, QString& source) {
    const QJsonValue format = top.json().value("format");
    if (format != QJsonValue(kFormat)) {
        top.refuse("format", "\"brevant-mixture\" is needed, found " + found_text(format));
    }
    const QJsonValue version = top.json().value("version");
    if (version != QJsonValue(kVersion)) {
        top.refuse("version", "1 is needed, found " + found_text(version));
    }
    top.expect({"format", "version", "name", "components", "model", "source"});
    const QString name = top.name("name", kMaxMixtureName);
    const ComponentPair components = read_components(top);
    const thermo::ActivityModel model = read_model(top.object("model"));
    source = top.text("source");
    return build_mixture(name, components, model);
}

} // namespace

MixtureFileResult parse_mixture_json(const QByteArray& bytes, const QString& file_name) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder(bytes); // it decodes only when taken
    if (decoder.hasError()) {
        return refused(file_name, QStringLiteral("the file is not UTF-8 text"));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return refused(file_name, json_problem(bytes, error));
    }
    if (!document.isObject()) {
        return refused(file_name,
                       QStringLiteral("a mixture file is one JSON object in braces { }"));
    }
    try {
        QString source;
        thermo::MixtureBuild build = read_fields(JsonFields(document.object(), {}), source);
        return {std::move(build.mixture), source, {}};
    } catch (const FieldRefusal& refusal) {
        return refused(file_name, refusal.text);
    }
}

MixtureFileResult read_mixture_file(const QString& path) {
    const QFileInfo info(QDir::cleanPath(path));
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    if (!info.exists()) {
        return refused(name, QStringLiteral("there is no such file"));
    }
    if (info.isDir()) {
        return refused(name, QStringLiteral("this is a folder, not a mixture file"));
    }
    const QString too_large =
        QStringLiteral("the file is larger than 64 KiB, too large for a mixture file");
    if (info.size() > kMaxMixtureFileBytes) {
        return refused(name, too_large);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(name,
                       QStringLiteral("the file could not be opened (%1)").arg(file.errorString()));
    }
    // At most one byte past the limit: the file may have grown since it was measured.
    const QByteArray bytes = file.read(kMaxMixtureFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return refused(name,
                       QStringLiteral("the file could not be read (%1)").arg(file.errorString()));
    }
    if (bytes.size() > kMaxMixtureFileBytes) {
        return refused(name, too_large);
    }
    return parse_mixture_json(bytes, name);
}

} // namespace inputs
