// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "xlsx/zip_in_memory.hpp"

#include "xlsx/sheet_cells_xml.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <zip.h>

namespace xlsx {

namespace {

// Largest part read into memory; bigger entries are refused before any bytes are read.
constexpr zip_uint64_t kMaxPartSize = zip_uint64_t{256} << 20;

// Every failure in this class reaches the caller as WorkbookEditError.
[[noreturn]] void refuse(const QString& reason) {
    throw WorkbookEditError(reason);
}

QString zip_message(zip_error_t* error) {
    return QString::fromUtf8(zip_error_strerror(error));
}

} // namespace

// Empty bytes open an empty source with ZIP_CREATE | ZIP_TRUNCATE, giving a new package. The 1
// passed to zip_source_buffer_create hands `data` to the source, so it is freed here only when the
// source was never made. checked_ is sized to the entries present at open, so entries that put
// adds later lie outside it.
ZipInMemory::ZipInMemory(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // libzip takes its own copy: it frees and replaces the buffer when the archive is written back.
    void* data = bytes.isEmpty() ? nullptr : std::malloc(static_cast<std::size_t>(bytes.size()));
    if (data) {
        std::memcpy(data, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    source_ = zip_source_buffer_create(data, data ? bytes.size() : 0, 1, &error);
    if (!source_) {
        std::free(data);
    }
    if (source_) {
        archive_ =
            zip_open_from_source(source_, bytes.isEmpty() ? ZIP_CREATE | ZIP_TRUNCATE : 0, &error);
    }
    if (archive_) {
        // The destructor frees this extra reference; close() reads the finished package from
        // source_ after zip_close.
        zip_source_keep(source_); // it holds the new package after zip_close
        const zip_int64_t entries = zip_get_num_entries(archive_, 0);
        checked_.assign(static_cast<std::size_t>(std::max<zip_int64_t>(entries, 0)), false);
    } else {
        // A source the archive did not take is still ours alone.
        if (source_) {
            zip_source_free(source_);
            source_ = nullptr;
        }
        const QString reason = zip_message(&error);
        zip_error_fini(&error);
        refuse("not a zip package: " + reason);
    }
    zip_error_fini(&error);
}

// archive_ is null after a successful close(). Otherwise it is discarded and every change is
// dropped.
ZipInMemory::~ZipInMemory() {
    if (archive_) {
        zip_discard(archive_);
    }
    if (source_) {
        zip_source_free(source_);
    }
}

// Names match without regard to case and include entries put earlier. A part read whole is marked,
// so close() does not read it a second time.
std::optional<QByteArray> ZipInMemory::read(const QString& name) const {
    const zip_int64_t index = zip_name_locate(archive_, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > kMaxPartSize) {
        refuse(name + ": unreadable or oversized entry");
    }
    zip_file_t* entry = zip_fopen_index(archive_, index, 0);
    if (!entry) {
        refuse(name + ": " + QString::fromUtf8(zip_strerror(archive_)));
    }
    QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    zip_uint64_t done = 0;
    while (done < stat.size) {
        const zip_int64_t got = zip_fread(entry, data.data() + done, stat.size - done);
        if (got <= 0) {
            break;
        }
        done += static_cast<zip_uint64_t>(got);
    }
    // The read past the end is where the checksum of the whole part is compared.
    char past_end = 0;
    const bool whole = done == stat.size && zip_fread(entry, &past_end, 1) == 0;
    const QString why = QString::fromUtf8(zip_file_strerror(entry));
    zip_fclose(entry);
    if (!whole) {
        refuse("the part " + name + " is damaged (" + why + ")");
    }
    mark_checked(index);
    return data;
}

// Like read, but a missing part is an error.
QByteArray ZipInMemory::required(const QString& name) const {
    std::optional<QByteArray> data = read(name);
    if (!data) {
        refuse("missing part " + name);
    }
    return *data;
}

// Only looks the name up: nothing is read and nothing is marked checked.
bool ZipInMemory::contains(const QString& name) const {
    return zip_name_locate(archive_, name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

// The buffer source points into the data in kept_ without copying it (freep 0), so each entry's
// data stays in kept_ for the life of the object.
void ZipInMemory::put(const QString& name, const QByteArray& data) {
    kept_.push_back(data);
    zip_source_t* source =
        zip_source_buffer(archive_, kept_.back().constData(), kept_.back().size(), 0);
    if (!source) {
        refuse(QString::fromUtf8(zip_strerror(archive_)));
    }
    const zip_int64_t index = zip_name_locate(archive_, name.toUtf8().constData(), ZIP_FL_NOCASE);
    // Replacing keeps the entry's index and place; adding appends it with its name flagged as
    // UTF-8.
    const bool done = index >= 0 ? zip_file_replace(archive_, index, source, 0) == 0
                                 : zip_file_add(archive_, name.toUtf8().constData(), source,
                                                ZIP_FL_ENC_UTF_8) >= 0;
    if (!done) {
        // The archive did not take the source when replace or add failed, so it is freed here.
        zip_source_free(source);
        refuse(name + ": " + QString::fromUtf8(zip_strerror(archive_)));
    }
}

// Every part copied through unread is read as it was in the package: libzip compares each one's
// checksum (CRC) at its end, so a damaged part is found before it is copied into a new file that
// every reader would then refuse.
void ZipInMemory::check_parts_copied_through() const {
    // Reads each unmarked original entry to its end in 64 KiB chunks and throws the data away.
    // ZIP_FL_UNCHANGED reads the package's own data even for entries that put replaced. A negative
    // read means damage.
    std::vector<char> buffer(64 * 1024);
    for (std::size_t index = 0; index < checked_.size(); ++index) {
        if (checked_[index]) {
            continue;
        }
        zip_file_t* entry = zip_fopen_index(archive_, index, ZIP_FL_UNCHANGED);
        if (!entry) {
            refuse("the part " + entry_name(index) + " cannot be read (" +
                   QString::fromUtf8(zip_strerror(archive_)) + ")");
        }
        zip_int64_t got = 0;
        do {
            got = zip_fread(entry, buffer.data(), buffer.size());
        } while (got > 0);
        const QString why = QString::fromUtf8(zip_file_strerror(entry));
        zip_fclose(entry);
        if (got < 0) {
            refuse("the part " + entry_name(index) + " is damaged (" + why + ")");
        }
    }
}

// Indexes outside the entries present at open, such as those added by put, are ignored.
void ZipInMemory::mark_checked(long long index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < checked_.size()) {
        checked_[static_cast<std::size_t>(index)] = true;
    }
}

// The entry's name from the original package, or its 1-based number when that name cannot be had.
QString ZipInMemory::entry_name(unsigned long long index) const {
    const char* name = zip_get_name(archive_, index, ZIP_FL_UNCHANGED);
    return name ? QString::fromUtf8(name) : "number " + QString::number(index + 1);
}

// The check comes first, so a damaged part fails before zip_close writes anything. zip_close
// writes the new package into source_. archive_ is cleared only on success; after a failed close
// the destructor still discards it. The source's size is then read and the whole buffer copied out
// in one read.
QByteArray ZipInMemory::close() {
    check_parts_copied_through();
    if (zip_close(archive_) != 0) {
        refuse("cannot assemble the workbook: " + QString::fromUtf8(zip_strerror(archive_)));
    }
    archive_ = nullptr;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source_, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        zip_source_open(source_) != 0) {
        refuse("cannot read the assembled workbook");
    }
    QByteArray out(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_source_read(source_, out.data(), stat.size);
    zip_source_close(source_);
    if (got != static_cast<zip_int64_t>(stat.size)) {
        refuse("cannot read the assembled workbook");
    }
    return out;
}

} // namespace xlsx
