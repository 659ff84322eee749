// SPDX-License-Identifier: GPL-3.0-or-later

// Turns a drawn frame into the indexed colours a GIF holds: up to 255 colours found by median cut,
// and one more index for the pixels that are transparent.
#pragma once

#include <QImage>
#include <QRgb>
#include <vector>

namespace zarnok::animations {

struct IndexedFrame {
    std::vector<QRgb> palette;   // 256 entries; the last is the transparent one
    std::vector<quint8> pixels;  // row by row
};

constexpr int kTransparentIndex = 255;

// Fully transparent pixels stay so and opaque ones keep their colour; those in between are
// dithered, opaque in a share of places that follows their alpha.
IndexedFrame indexedFrame(const QImage& frame);

}  // namespace zarnok::animations
