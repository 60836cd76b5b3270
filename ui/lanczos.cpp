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

// One pass along an axis. `along` is the distance between neighbours on the filtered axis
// and `across` between lines, both in pixels, for the source and the target buffer.
struct Layout {
    int lines;
    int along;
    int across;
};

std::vector<float> filter_pass(const std::vector<float>& source, Layout from,
                               const std::vector<Taps>& taps, Layout to) {
    std::vector<float> target(static_cast<size_t>(to.lines) * taps.size() * kChannels);
    for (int line = 0; line < to.lines; ++line) {
        for (size_t t = 0; t < taps.size(); ++t) {
            float sum[kChannels] = {};
            for (size_t k = 0; k < taps[t].weights.size(); ++k) {
                const float w = taps[t].weights[k];
                const float* pixel =
                    &source[(static_cast<size_t>(line) * from.across +
                             static_cast<size_t>(taps[t].first + static_cast<int>(k)) *
                                 from.along) *
                            kChannels];
                for (int c = 0; c < kChannels; ++c) {
                    sum[c] += w * pixel[c];
                }
            }
            float* out =
                &target[(static_cast<size_t>(line) * to.across + t * to.along) * kChannels];
            std::copy(sum, sum + kChannels, out);
        }
    }
    return target;
}

// The pass down the columns, row by row: each target row is a weighted sum of whole source
// rows, which keeps memory access sequential (a column-wise walk is several times slower).
std::vector<float> column_pass(const std::vector<float>& source, int width,
                               const std::vector<Taps>& taps) {
    const size_t row_length = static_cast<size_t>(width) * kChannels;
    std::vector<float> target(taps.size() * row_length, 0.0f);
    for (size_t t = 0; t < taps.size(); ++t) {
        float* out = &target[t * row_length];
        for (size_t k = 0; k < taps[t].weights.size(); ++k) {
            const float w = taps[t].weights[k];
            const float* in =
                &source[static_cast<size_t>(taps[t].first + static_cast<int>(k)) * row_length];
            for (size_t i = 0; i < row_length; ++i) {
                out[i] += w * in[i];
            }
        }
    }
    return target;
}

// The negative lobes overshoot at sharp edges. The image between the passes is limited to
// values a stored image could hold, as common resamplers do, so that the second pass does not
// amplify the first one's overshoot at corners. A premultiplied colour may not exceed its alpha.
void clamp_to_range(std::vector<float>& pixels) {
    for (size_t i = 0; i < pixels.size(); i += kChannels) {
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
    std::vector<float> pixels;
    pixels.reserve(static_cast<size_t>(sw) * sh * kChannels);
    for (int y = 0; y < sh; ++y) {
        const uchar* line = input.constScanLine(y);
        pixels.insert(pixels.end(), line, line + sw * kChannels);
    }

    // Rows: sw -> width columns per row. Columns: sh -> height rows per column.
    std::vector<float> rows = filter_pass(pixels, {sh, 1, sw}, taps_for(sw, width), {sh, 1, width});
    clamp_to_range(rows);
    const std::vector<float> both = column_pass(rows, width, taps_for(sh, height));

    QImage result(width, height, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < height; ++y) {
        uchar* line = result.scanLine(y);
        const float* row = &both[static_cast<size_t>(y) * width * kChannels];
        for (int i = 0; i < width * kChannels; i += kChannels) {
            const float alpha = std::clamp(std::round(row[i + 3]), 0.0f, 255.0f);
            for (int c = 0; c < 3; ++c) {
                line[i + c] = static_cast<uchar>(std::clamp(std::round(row[i + c]), 0.0f, alpha));
            }
            line[i + 3] = static_cast<uchar>(alpha);
        }
    }
    return result.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
}

} // namespace ui
