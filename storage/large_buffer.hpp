// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <cstddef>
#include <memory>

namespace storage {

// Gives back what allocate_large_buffer handed out.
struct LargeBufferRelease {
    std::size_t bytes = 0;
    void operator()(unsigned char* buffer) const;
};
using LargeBuffer = std::unique_ptr<unsigned char[], LargeBufferRelease>;

// Zero-filled memory of at least `bytes`, for images of tens of megabytes. On Linux it starts
// on a 2 MiB boundary and is marked for transparent huge pages, so the first touch of each
// 2 MiB costs one page fault instead of 512. Null when the memory cannot be had.
LargeBuffer allocate_large_buffer(std::size_t bytes);

} // namespace storage
