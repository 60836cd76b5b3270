// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "xlsx/workbook_package.hpp"

#include <QFile>
#include <QStringList>
#include <QUrl>
#include <QXmlStreamReader>
#include <zip.h>

namespace xlsx {

namespace {

// A results workbook is far smaller; the cap keeps a hostile archive from exhausting memory.
constexpr zip_uint64_t kMaxPartSize = zip_uint64_t{256} << 20;

// Everything up to and including the last '/': "xl/workbook.xml" gives "xl/", and a name with no
// '/' gives "" because lastIndexOf returns -1 and left(0) is empty.
QString folder_of(const QString& part) {
    return part.left(part.lastIndexOf('/') + 1);
}

// The relationships part sits in a "_rels" folder beside its source: "xl/workbook.xml" maps to
// "xl/_rels/workbook.xml.rels", and the package itself ("") maps to "_rels/.rels".
QString relationships_part(const QString& part) {
    const QString folder = folder_of(part);
    return folder + "_rels/" + part.mid(folder.size()) + ".rels";
}

} // namespace

// The std::runtime_error message joins file and reason with ": "; the two fields keep them apart
// for callers that want either one alone.
WorkbookReadError::WorkbookReadError(const QString& file_, const QString& reason_)
    : std::runtime_error((file_ + ": " + reason_).toStdString()), file(file_), reason(reason_) {}

// Puts the part name before the reason, so the final message reads "file: part: reason" once the
// error adds the file.
void PackagePart::fail(const QString& reason) const {
    throw WorkbookReadError(file, name + ": " + reason);
}

// libzip reports an open failure only as a code; it becomes text through a temporary zip_error_t,
// which is finalised before the throw.
Package::Package(const QString& file) : file_(file) {
    int code = 0;
    archive_ = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &code);
    if (!archive_) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw WorkbookReadError(file, "not a zip package: " + reason);
    }
}

// zip_discard closes without writing anything back. archive_ is set here because the constructor
// throws otherwise.
Package::~Package() {
    zip_discard(archive_);
}

// Gives nullopt only when no entry has the name. An entry that exists but has no known size,
// exceeds the cap or cannot be read throws instead. The whole part is read into memory at once.
std::optional<PackagePart> Package::find(const QString& name) const {
    const zip_int64_t index = zip_name_locate(archive_, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        return std::nullopt;
    }
    PackagePart part{file_, name, {}};
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxPartSize) {
        part.fail("unreadable or oversized entry");
    }
    part.bytes = read_entry(part, static_cast<zip_uint64_t>(index), stat.size);
    return part;
}

// Like find, but a missing part is also an error, reported against the file rather than against a
// part.
PackagePart Package::required(const QString& name) const {
    std::optional<PackagePart> part = find(name);
    if (!part) {
        throw WorkbookReadError(file_, "missing part " + name);
    }
    return *part;
}

// Expects exactly `size` bytes. A zip_fread that returns 0 or -1 before then ends the loop, and
// the short part is reported as damaged rather than returned truncated.
QByteArray Package::read_entry(const PackagePart& part, unsigned long long index,
                               unsigned long long size) const {
    zip_file_t* entry = zip_fopen_index(archive_, index, 0);
    if (!entry) {
        part.fail(QString::fromUtf8(zip_strerror(archive_)));
    }
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    zip_uint64_t done = 0;
    while (done < size) {
        const zip_int64_t got = zip_fread(entry, bytes.data() + done, size - done);
        if (got <= 0) {
            break;
        }
        done += static_cast<zip_uint64_t>(got);
    }
    // The read past the end is where libzip compares the part's checksum (CRC).
    char past_end = 0;
    // whole needs both the full size and an extra read that returns 0 at end of data; a checksum
    // mismatch makes that read return -1. The error text is taken before zip_fclose frees the
    // entry.
    const bool whole = done == size && zip_fread(entry, &past_end, 1) == 0;
    const QString why = QString::fromUtf8(zip_file_strerror(entry));
    zip_fclose(entry);
    if (!whole) {
        throw WorkbookReadError(file_, "the part " + part.name + " is damaged (" + why + ")");
    }
    return bytes;
}

// Example: source "xl/workbook.xml" with target "worksheets/sheet1.xml" gives
// "xl/worksheets/sheet1.xml". Target "/xl/styles.xml" only loses its leading slash. From
// "xl/drawings/d.xml", "../media/a%20b.png" is decoded to "a b" and the ".." drops "drawings",
// giving "xl/media/a b.png". A ".." with nothing left to drop is ignored, so the path cannot climb
// above the package root.
QString resolve_target(const QString& source, const QString& target) {
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    const QString joined = decoded.startsWith('/') ? decoded.mid(1) : folder_of(source) + decoded;
    QStringList pieces;
    for (const QString& piece : joined.split('/', Qt::SkipEmptyParts)) {
        if (piece == "..") {
            if (!pieces.isEmpty()) {
                pieces.removeLast();
            }
        } else if (piece != ".") {
            pieces << piece;
        }
    }
    return pieces.join('/');
}

// A source with no relationships part has no relationships, so the result is an empty map, not an
// error. When an Id appears twice, the later element wins.
std::map<QString, Relationship> read_relationships(const Package& package, const QString& source) {
    std::map<QString, Relationship> relationships;
    const std::optional<PackagePart> part = package.find(relationships_part(source));
    if (!part) {
        return relationships;
    }
    QXmlStreamReader xml(part->bytes);
    // Stops at the end of the document or at the first parse error; the hasError check below turns
    // the latter into a failure.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement() || xml.name() != u"Relationship") {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value("TargetMode") == u"External") {
            continue;
        }
        relationships[attributes.value("Id").toString()] = {
            attributes.value("Type").toString(),
            resolve_target(source, attributes.value("Target").toString())};
    }
    if (xml.hasError()) {
        part->fail(xml.errorString());
    }
    return relationships;
}

// The map is ordered by id as text, so "first" means the lowest such id: "rId10" comes before
// "rId2".
std::optional<QString> part_of_type(const std::map<QString, Relationship>& relationships,
                                    const QString& kind) {
    for (const auto& [id, relationship] : relationships) {
        if (relationship.type.endsWith('/' + kind)) {
            return relationship.part;
        }
    }
    return std::nullopt;
}

// Opens the package for this one part and closes it again on return, so each call reads the file
// anew.
QByteArray read_package_part(const QString& file, const QString& part) {
    return Package(file).required(part).bytes;
}

} // namespace xlsx
