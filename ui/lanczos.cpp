// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/lanczos.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ui {

namespace {

constexpr double kLobes = 3.0;
constexpr int kChannels = 4; // R, G, B, A in the byte order of Format_RGBA8888_Premultiplied

double sinc(double x) {
    if (x == 0.0) {
        return 1.0;
    }
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

double lanczos3(double x) {
    return std::abs(x) < kLobes ? sinc(x) * sinc(x / kLobes) : 0.0;
}

// The source pixels that make one target pixel along an axis: a run from `first`, weighted.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> taps_for(int source_size, int target_size) {
    const double scale = static_cast<double>(target_size) / source_size;
    const double stretch = std::max(1.0, 1.0 / scale);
    const double support = kLobes * stretch;
    std::vector<Taps> all(target_size);
    for (int t = 0; t < target_size; ++t) {
        // Pixel i covers [i, i + 1): centres sit at half-integers in both images.
        const double centre = (t + 0.5) / scale;
        const int low = static_cast<int>(std::floor(centre - support));
        const int high = static_cast<int>(std::ceil(centre + support));
        Taps& taps = all[t];
        taps.first = std::clamp(low, 0, source_size - 1);
        const int last = std::clamp(high, 0, source_size - 1);
        std::vector<double> weights(last - taps.first + 1, 0.0);
        double sum = 0.0;
        for (int i = low; i <= high; ++i) {
            const double w = lanczos3((i + 0.5 - centre) / stretch);
            weights[std::clamp(i, 0, source_size - 1) - taps.first] += w;
            sum += w;
        }
        for (double w : weights) {
            taps.weights.push_back(static_cast<float>(w / sum));
        }
    }
    return all;
}

// One source row filtered along its length into `out` (width pixels).
void filter_row(const uchar* line, const std::vector<Taps>& taps, float* out) {
    for (size_t t = 0; t < taps.size(); ++t) {
        float sum[kChannels] = {};
        const uchar* pixel = line + static_cast<size_t>(taps[t].first) * kChannels;
        for (float w : taps[t].weights) {
            for (int c = 0; c < kChannels; ++c) {
                sum[c] += w * static_cast<float>(pixel[c]);
            }
            pixel += kChannels;
        }
        std::copy(sum, sum + kChannels, out + t * kChannels);
    }
}

// The negative lobes overshoot at sharp edges. The image between the passes is limited to
// values a stored image could hold, as common resamplers do, so that the second pass does not
// amplify the first one's overshoot at corners. A premultiplied colour may not exceed its alpha.
void clamp_to_range(float* pixels, size_t count) {
    for (size_t i = 0; i < count; i += kChannels) {
        const float alpha = std::clamp(pixels[i + 3], 0.0f, 255.0f);
        for (int c = 0; c < 3; ++c) {
            pixels[i + c] = std::clamp(pixels[i + c], 0.0f, alpha);
        }
        pixels[i + 3] = alpha;
    }
}

} // namespace

QImage lanczos_resize(const QImage& source, int width, int height) {
    if (source.isNull() || width <= 0 || height <= 0) {
        return {};
    }
    const QImage input = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const int sw = input.width();
    const int sh = input.height();

    // Rows first, then columns. Only the few filtered rows that the current output row needs
    // are kept, in a ring: whole-image buffers would cost more in fresh memory than the
    // filtering itself.
    const std::vector<Taps> row_taps = taps_for(sw, width);
    const std::vector<Taps> column_taps = taps_for(sh, height);
    size_t window = 1;
    for (const Taps& taps : column_taps) {
        window = std::max(window, taps.weights.size());
    }
    const size_t row_length = static_cast<size_t>(width) * kChannels;
    std::vector<float> ring(window * row_length);
    std::vector<float> sum(row_length);
    int next_row = 0;

    QImage result(width, height, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const Taps& taps = column_taps[static_cast<size_t>(y)];
        const int last = taps.first + static_cast<int>(taps.weights.size()) - 1;
        for (; next_row <= last; ++next_row) {
            float* slot = &ring[static_cast<size_t>(next_row) % window * row_length];
            filter_row(input.constScanLine(next_row), row_taps, slot);
            clamp_to_range(slot, row_length);
        }
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (size_t k = 0; k < taps.weights.size(); ++k) {
            const float w = taps.weights[k];
            const float* in = &ring[(static_cast<size_t>(taps.first) + k) % window * row_length];
            for (size_t i = 0; i < row_length; ++i) {
                sum[i] += w * in[i];
            }
        }
        uchar* line = result.scanLine(y);
        for (size_t i = 0; i < row_length; i += kChannels) {
            const float alpha = std::clamp(std::round(sum[i + 3]), 0.0f, 255.0f);
            for (int c = 0; c < 3; ++c) {
                line[i + c] = static_cast<uchar>(std::clamp(std::round(sum[i + c]), 0.0f, alpha));
            }
            line[i + 3] = static_cast<uchar>(alpha);
        }
    }
    return result.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
}

} // namespace ui
