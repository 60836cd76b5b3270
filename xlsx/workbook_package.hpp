// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <stdexcept>

struct zip;

namespace xlsx {

// The file exists but cannot be read as an xlsx workbook.
struct WorkbookReadError : std::runtime_error {
    WorkbookReadError(const QString& file, const QString& reason);

    QString file;
    QString reason;
};

// One part (zip entry) of a package, with where it came from for error messages.
struct PackagePart {
    QString file;
    QString name;
    QByteArray bytes;

    [[noreturn]] void fail(const QString& reason) const;
};

// An xlsx file opened read-only as a zip package.
class Package {
public:
    explicit Package(const QString& file); // throws WorkbookReadError when it is no zip package
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    // Part names are matched without regard to case, as the package format asks.
    std::optional<PackagePart> find(const QString& name) const;
    PackagePart required(const QString& name) const;

private:
    QByteArray read_entry(const PackagePart& part, unsigned long long index,
                          unsigned long long size) const;

    QString file_;
    struct zip* archive_ = nullptr;
};

struct Relationship {
    QString type;
    QString part; // the target as a package path
};

// The relationships of `source` ("" for the package itself) by id; external targets are left out.
std::map<QString, Relationship> read_relationships(const Package& package, const QString& source);

// The target of the first relationship whose type ends in "/" + kind ("worksheet", "styles"):
// transitional and strict files differ only in the namespace before it.
std::optional<QString> part_of_type(const std::map<QString, Relationship>& relationships,
                                    const QString& kind);

// A relationship target relative to the source part's folder, or absolute, as a package path.
QString resolve_target(const QString& source, const QString& target);

// The bytes of one part of the package at `file`; throws WorkbookReadError when the file is no
// zip package or has no such part.
QByteArray read_package_part(const QString& file, const QString& part);

} // namespace xlsx
