// SPDX-License-Identifier: GPL-3.0-or-later

#include "palette.h"

#include <algorithm>
#include <unordered_map>

namespace zarnok::animations {

namespace {

// One distinct colour of the frame with its alpha forced to full, and the number of pixels that
// drew it opaque; the count weights both the median split and the mean colour.
struct Shade {
    QRgb color;
    int count;
};

// Index 0 reads red, 1 green and any other value blue.
int channel(QRgb color, int which) {
    return which == 0 ? qRed(color) : which == 1 ? qGreen(color) : qBlue(color);
}

// A box of colours spanning [begin, end) of the shared list, and its widest channel.
struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
    int widestChannel = 0;
    int span = 0;
};

// Scans the three channels over the range and keeps the one whose max minus min is largest. The
// span starts at -1, so a range of one colour records channel 0 with span 0. A tie keeps the
// earlier channel because the test is strict.
Box boxOf(const std::vector<Shade>& shades, std::size_t begin, std::size_t end) {
    Box box{begin, end, 0, -1};
    for (int which = 0; which < 3; ++which) {
        int low = 255, high = 0;
        for (std::size_t i = begin; i < end; ++i) {
            low = std::min(low, channel(shades[i].color, which));
            high = std::max(high, channel(shades[i].color, which));
        }
        if (high - low > box.span) {
            box.span = high - low;
            box.widestChannel = which;
        }
    }
    return box;
}

// Splits the box with the widest spread of colours at its median pixel, until there are enough.
std::vector<Box> medianCut(std::vector<Shade>& shades, std::size_t boxes) {
    // Boxes are always contiguous, disjoint slices of `shades`. A split overwrites the chosen box
    // with its lower half and appends the upper half, so together the boxes keep covering the
    // whole list.
    std::vector<Box> cut = {boxOf(shades, 0, shades.size())};
    while (cut.size() < boxes) {
        const auto chosen = std::max_element(
            cut.begin(), cut.end(), [](const Box& a, const Box& b) { return a.span < b.span; });
        // A span of 0 in the widest box means no box can be split further, so fewer boxes than
        // asked for are returned.
        if (chosen->span <= 0) {
            break;  // every box holds a single colour
        }
        const Box box = *chosen;
        const auto first = shades.begin() + std::ptrdiff_t(box.begin);
        const auto last = shades.begin() + std::ptrdiff_t(box.end);
        // Sorting the slice by the widest channel makes the split fall between low and high values
        // of that channel.
        std::sort(first, last, [&](const Shade& a, const Shade& b) {
            return channel(a.color, box.widestChannel) < channel(b.color, box.widestChannel);
        });
        long total = 0;
        for (auto it = first; it != last; ++it) {
            total += it->count;
        }
        long seen = 0;
        std::size_t middle = box.begin;
        // The walk stops at end - 2 at the latest, so both halves keep at least one shade; span >
        // 0 guarantees at least two. With counts 1, 1, 10 (half of 12 is 6) the lower half takes
        // the first two and the upper half takes the 10. With counts 10, 1, 1 the first shade
        // alone reaches 6, so it becomes the lower half.
        while (middle < box.end - 2 && (seen += shades[middle].count) < total / 2) {
            ++middle;
        }
        *chosen = boxOf(shades, box.begin, middle + 1);
        cut.push_back(boxOf(shades, middle + 1, box.end));
    }
    return cut;
}

// Count-weighted average of the box's colours, truncated by integer division. Every box holds at
// least one shade with a count of at least 1, so the divisor is never 0.
QRgb meanOf(const std::vector<Shade>& shades, const Box& box) {
    long red = 0, green = 0, blue = 0, count = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        red += long(qRed(shades[i].color)) * shades[i].count;
        green += long(qGreen(shades[i].color)) * shades[i].count;
        blue += long(qBlue(shades[i].color)) * shades[i].count;
        count += shades[i].count;
    }
    return qRgb(int(red / count), int(green / count), int(blue / count));
}

// An ordered 4 x 4 pattern: a pixel of partial opacity is drawn where its alpha beats the
// pattern, so soft glows and edges become a fine mesh of pixels instead of vanishing.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

bool opaqueAt(QRgb pixel, int x, int y) {
    // This is alpha > (2k + 1) * 8 for a pattern cell k from 0 to 15, giving thresholds 8, 24, ...
    // 248. Alpha 255 therefore beats every cell and alpha 0 beats none. Alpha 128 beats only k 0
    // to 7, so it is drawn at 8 of the 16 places.
    return qAlpha(pixel) * 16 > (kBayer[y % 4][x % 4] * 2 + 1) * 128;
}

}  // namespace

IndexedFrame indexedFrame(const QImage& frame) {
    // In this non-premultiplied format qAlpha and the colour channels can be read straight from
    // each pixel.
    const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
    std::unordered_map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (opaqueAt(line[x], x, y)) {
                // Forcing the alpha to full merges one colour drawn at different alphas into a
                // single shade.
                ++counts[line[x] | 0xFF000000u];
            }
        }
    }
    std::vector<Shade> shades;
    for (const auto& [color, count] : counts) {
        shades.push_back({color, count});
    }
    IndexedFrame indexed;
    // Entries not filled by a box stay black.
    indexed.palette.assign(256, qRgb(0, 0, 0));
    std::unordered_map<QRgb, quint8> indexOf;
    if (!shades.empty()) {
        // At most 255 boxes, so colours take indices 0 to 254 and index 255 stays free for
        // transparency.
        const std::vector<Box> boxes = medianCut(shades, kTransparentIndex);
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            indexed.palette[b] = meanOf(shades, boxes[b]);
            for (std::size_t i = boxes[b].begin; i < boxes[b].end; ++i) {
                // Every shade in a box is mapped to that box's index, so any counted colour finds
                // an entry.
                indexOf[shades[i].color] = quint8(b);
            }
        }
    }
    indexed.pixels.reserve(std::size_t(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Each pixel repeats the same opaqueAt test at the same x and y, so only colours
            // counted in the first pass are looked up here.
            indexed.pixels.push_back(opaqueAt(line[x], x, y) ? indexOf[line[x] | 0xFF000000u]
                                                             : quint8(kTransparentIndex));
        }
    }
    return indexed;
}

}  // namespace zarnok::animations
