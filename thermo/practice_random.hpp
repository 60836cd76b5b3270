// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "numbers.hpp"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace thermo {

// The practice problems' own random numbers: SplitMix64 and a mapping of our own onto a grid of
// worksheet values. The standard library's distributions differ between libstdc++ and libc++,
// and a problem must come out the same natively and in the browser, on every machine.
class PracticeRandom {
public:
    explicit PracticeRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1): the top 53 bits, exact in a double.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // One of lo, lo + step, ... up to hi (the grid starts at the first multiple of step at or
    // above lo), rounded to `decimals` as a worksheet prints it; NaN when no grid value fits.
    double grid(double lo, double hi, double step, int decimals) {
        const double first = std::ceil(lo / step - 1e-9);
        const double last = std::floor(hi / step + 1e-9);
        if (!(last >= first)) {
            static_cast<void>(next()); // the same number of draws either way
            return std::nan("");
        }
        const double k = std::floor(unit() * (last - first + 1));
        return round_scaled((first + k) * step, decimals);
    }

private:
    std::uint64_t state_;
};

// FNV-1a over the bytes: a stable 64-bit hash of a name or a student's ID.
inline std::uint64_t stable_hash(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

} // namespace thermo
