// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "storage/large_buffer.hpp"

#include <cstdint>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace storage {

#ifdef __linux__

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::uintptr_t round_up(std::uintptr_t value, std::size_t step) {
    return (value + step - 1) / step * step;
}

} // namespace

LargeBuffer allocate_large_buffer(std::size_t bytes) {
    const std::size_t size = round_up(bytes, kHugePage);
    // One huge page more than needed, trimmed on both sides to a huge-page boundary: the kernel
    // backs only aligned 2 MiB ranges with huge pages.
    void* mapped =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        return {};
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = round_up(start, kHugePage);
    if (aligned > start) {
        munmap(mapped, aligned - start);
    }
    const std::uintptr_t end = start + size + kHugePage;
    if (end > aligned + size) {
        munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    }
    // Only a hint: where huge pages are off, the buffer works the same, with more faults.
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return LargeBuffer(reinterpret_cast<unsigned char*>(aligned), LargeBufferRelease{size});
}

void LargeBufferRelease::operator()(unsigned char* buffer) const {
    munmap(buffer, bytes);
}

#else

LargeBuffer allocate_large_buffer(std::size_t bytes) {
    return LargeBuffer(new (std::nothrow) unsigned char[bytes](), LargeBufferRelease{bytes});
}

void LargeBufferRelease::operator()(unsigned char* buffer) const {
    delete[] buffer;
}

#endif

} // namespace storage
