// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_bit_writer.h"

#include <algorithm>
#include <bit>

namespace zarnok {

namespace {

// These counts include the sign bit. At 31 bits, no matrix field needs more than 31 bits, which
// fits the 5-bit count. At 15 bits, no transform field needs more than 15, which fits the 4-bit
// count.
constexpr int kMaxTransformBits = 15;
constexpr int kMaxMatrixBits = 31;

// This clamps to the two's-complement range of the given width: for 15 bits the limit is 16384 and
// the range is -16384..16383.
qint32 fitted(qint32 value, int bits) {
    const qint32 limit = qint32(1) << (bits - 1);
    return std::clamp(value, -limit, limit - 1);
}

}  // namespace

// Aligning first means no byte ever straddles pending bit fields.
void SwfBitWriter::u8(quint8 value) {
    align();
    data_.append(char(value));
}

// The low byte comes first: 0x1234 is written as 0x34 and then 0x12.
void SwfBitWriter::u16(quint16 value) {
    u8(quint8(value & 0xFF));
    u8(quint8(value >> 8));
}

void SwfBitWriter::u32(quint32 value) {
    u16(quint16(value & 0xFFFF));
    u16(quint16(value >> 16));
}

void SwfBitWriter::rgb(QRgb color) {
    u8(quint8(qRed(color)));
    u8(quint8(qGreen(color)));
    u8(quint8(qBlue(color)));
}

void SwfBitWriter::rgba(QRgb color) {
    rgb(color);
    u8(quint8(qAlpha(color)));
}

void SwfBitWriter::bytes(QByteArrayView data) {
    align();
    data_.append(data);
}

// Bits are packed from the most significant end and flushed every 8. For example, bits(5,3)
// followed by bits(1,5) gives 101 00001, which is 0xA1.
void SwfBitWriter::bits(quint32 value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        pending_ = (pending_ << 1) | ((value >> i) & 1u);
        if (++pendingBits_ == 8) {
            data_.append(char(pending_));
            pending_ = 0;
            pendingBits_ = 0;
        }
    }
}

// Only the low count bits of the two's-complement value are kept, so count should come from
// signedBitsFor.
void SwfBitWriter::signedBits(qint32 value, int count) {
    bits(quint32(value), count);
}

void SwfBitWriter::align() {
    if (pendingBits_ > 0) {
        bits(0, 8 - pendingBits_);
    }
}

// All four fields share one width. For a rectangle at 0,0 of size 100x50, the largest value is
// 100: bit_width 7 plus the sign bit gives 8 bits each.
void SwfBitWriter::rect(const QRect& rect) {
    const qint32 xMax = rect.x() + rect.width();
    const qint32 yMax = rect.y() + rect.height();
    const int count = signedBitsFor({rect.x(), xMax, rect.y(), yMax});
    align();
    bits(quint32(count), 5);
    for (qint32 value : {rect.x(), xMax, rect.y(), yMax}) {
        signedBits(value, count);
    }
    align();
}

void SwfBitWriter::matrix(const SwfMatrix& matrix) {
    SwfMatrix m = matrix;
    for (qint32* field :
         {&m.scaleX, &m.scaleY, &m.rotateSkew0, &m.rotateSkew1, &m.translateX, &m.translateY}) {
        *field = fitted(*field, kMaxMatrixBits);
    }
    align();
    // Scale is omitted only when both factors equal kSwfFixedOne.
    const bool hasScale = m.scaleX != kSwfFixedOne || m.scaleY != kSwfFixedOne;
    bits(hasScale ? 1 : 0, 1);
    if (hasScale) {
        const int count = signedBitsFor({m.scaleX, m.scaleY});
        bits(quint32(count), 5);
        signedBits(m.scaleX, count);
        signedBits(m.scaleY, count);
    }
    const bool hasRotate = m.rotateSkew0 != 0 || m.rotateSkew1 != 0;
    bits(hasRotate ? 1 : 0, 1);
    if (hasRotate) {
        const int count = signedBitsFor({m.rotateSkew0, m.rotateSkew1});
        bits(quint32(count), 5);
        signedBits(m.rotateSkew0, count);
        signedBits(m.rotateSkew1, count);
    }
    // Translation is always written. With both values 0 the count is 0, so only the 5-bit count
    // appears.
    const int count = signedBitsFor({m.translateX, m.translateY});
    bits(quint32(count), 5);
    signedBits(m.translateX, count);
    signedBits(m.translateY, count);
    align();
}

void SwfBitWriter::colorTransform(const SwfColorTransform& t, bool withAlpha) {
    const auto clamped = [](qint32 value) { return fitted(value, kMaxTransformBits); };
    const int channels = withAlpha ? 4 : 3;
    const qint32 mult[] = {clamped(t.redMult), clamped(t.greenMult), clamped(t.blueMult),
                           clamped(t.alphaMult)};
    const qint32 add[] = {clamped(t.redAdd), clamped(t.greenAdd), clamped(t.blueAdd),
                          clamped(t.alphaAdd)};
    // A multiplier of 256 counts as no change. Alpha is checked only when withAlpha is set.
    const bool hasMult = std::any_of(mult, mult + channels, [](qint32 v) { return v != 256; });
    const bool hasAdd = std::any_of(add, add + channels, [](qint32 v) { return v != 0; });
    int count = 0;
    for (int i = 0; i < channels; ++i) {
        count = std::max(
            {count, hasMult ? signedBitsFor({mult[i]}) : 0, hasAdd ? signedBitsFor({add[i]}) : 0});
    }
    align();
    bits(hasAdd ? 1 : 0, 1);
    bits(hasMult ? 1 : 0, 1);
    bits(quint32(count), 4);
    for (int i = 0; hasMult && i < channels; ++i) {
        signedBits(mult[i], count);
    }
    for (int i = 0; hasAdd && i < channels; ++i) {
        signedBits(add[i], count);
    }
    align();
}

// Aligning here means any later bits start on a fresh byte.
const QByteArray& SwfBitWriter::data() {
    align();
    return data_;
}

// Worked values: 0 needs 0 bits; 5 needs 4 bits; -1 needs 1 bit, since ~(-1) is 0; -4 needs 3
// bits, covering -4..3.
int SwfBitWriter::signedBitsFor(std::initializer_list<qint32> values) {
    int count = 0;
    for (qint32 value : values) {
        // The magnitude bits of value (or of -value - 1 when negative), plus the sign bit.
        const quint32 magnitude = value < 0 ? ~quint32(value) : quint32(value);
        count = std::max(count, value == 0 ? 0 : int(std::bit_width(magnitude)) + 1);
    }
    return count;
}

// For example, 0 needs 0 bits and 255 needs 8.
int SwfBitWriter::unsignedBitsFor(quint32 value) {
    return std::bit_width(value);
}

}  // namespace zarnok
