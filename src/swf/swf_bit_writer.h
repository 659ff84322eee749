// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the little-endian bytes and bit fields of a movie, the mirror of SwfReader.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QRgb>
#include <initializer_list>

#include "swf_types.h"

namespace zarnok {

class SwfBitWriter {
public:
    void u8(quint8 value);
    void u16(quint16 value);
    void u32(quint32 value);
    void rgb(QRgb color);
    void rgba(QRgb color);
    void bytes(QByteArrayView data);

    void bits(quint32 value, int count);
    void signedBits(qint32 value, int count);
    void align();

    void rect(const QRect& rect);
    // Fields beyond the bits the format gives them (31 for a matrix, 15 for a colour transform)
    // are clamped.
    void matrix(const SwfMatrix& matrix);
    void colorTransform(const SwfColorTransform& transform, bool withAlpha);

    // The bytes so far, the last partial byte padded with zero bits.
    const QByteArray& data();

    static int signedBitsFor(std::initializer_list<qint32> values);
    static int unsignedBitsFor(quint32 value);

private:
    QByteArray data_;
    quint32 pending_ = 0;
    int pendingBits_ = 0;
};

}  // namespace zarnok
