// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct zip;
struct zip_source;

namespace xlsx {

// A zip package held in memory and opened for changes; close() gives the new package's bytes.
// Every failure throws WorkbookEditError with the reason.
class ZipInMemory {
public:
    explicit ZipInMemory(const QByteArray& bytes); // empty: a new package
    ~ZipInMemory();
    ZipInMemory(const ZipInMemory&) = delete;
    ZipInMemory& operator=(const ZipInMemory&) = delete;

    // The part's bytes, its checksum compared; empty when there is no part of that name.
    std::optional<QByteArray> read(const QString& name) const;
    QByteArray required(const QString& name) const;
    bool contains(const QString& name) const;

    // Replaces the entry of that name, keeping its place, or adds it at the end.
    void put(const QString& name, const QByteArray& data);

    // The new package, once every part copied through unread has passed its checksum.
    QByteArray close();

private:
    void check_parts_copied_through() const;
    void mark_checked(long long index) const;
    QString entry_name(unsigned long long index) const;

    // Which of the package's own parts were read whole, their checksum compared.
    mutable std::vector<bool> checked_;
    std::vector<QByteArray> kept_; // the new entries' data lives until zip_close
    zip_source* source_ = nullptr;
    zip* archive_ = nullptr;
};

} // namespace xlsx
