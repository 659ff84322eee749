// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_reader.h"

namespace zarnok {

// Moving the position to the end makes atEnd() true and every later read return zero. Clearing
// bitsLeft_ makes the next bits() call try, and fail, to fetch a byte.
void SwfReader::fail() {
    ok_ = false;
    pos_ = data_.size();
    bitsLeft_ = 0;
}

quint8 SwfReader::u8() {
    // A byte read after bit fields starts at the next whole byte, and any unread bits are lost.
    align();
    if (pos_ >= data_.size()) {
        fail();
        return 0;
    }
    return quint8(data_[pos_++]);
}

quint16 SwfReader::u16() {
    const quint16 low = u8();
    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    return quint16(low | (u8() << 8));
}

quint32 SwfReader::u32() {
    const quint32 low = u16();
    return low | (quint32(u16()) << 16);
}

QRgb SwfReader::rgb() {
    const int red = u8();
    const int green = u8();
    return qRgb(red, green, u8());
}

QRgb SwfReader::rgba() {
    const QRgb color = rgb();
    return qRgba(qRed(color), qGreen(color), qBlue(color), u8());
}

QByteArrayView SwfReader::bytes(qsizetype count) {
    align();
    // A negative count, or one larger than what remains, fails the reader and returns an empty
    // view.
    if (count < 0 || count > remaining()) {
        fail();
        return {};
    }
    const QByteArrayView part = data_.sliced(pos_, count);
    pos_ += count;
    return part;
}

void SwfReader::skipString() {
    // Reads up to and including the zero byte. A string with no zero runs to the end and fails the
    // reader, which ends the loop.
    while (ok() && u8() != 0) {
    }
}

// Bits come most significant first. From the byte 0xB0, bits(3) returns 0b101 = 5 and leaves 5
// bits pending.
quint32 SwfReader::bits(int count) {
    quint32 value = 0;
    for (int i = 0; i < count && ok_; ++i) {
        if (bitsLeft_ == 0) {
            if (pos_ >= data_.size()) {
                fail();
                return 0;
            }
            bitByte_ = quint8(data_[pos_++]);
            bitsLeft_ = 8;
        }
        --bitsLeft_;
        value = (value << 1) | ((bitByte_ >> bitsLeft_) & 1u);
    }
    // A value cut short by the end of the data is dropped and 0 is returned.
    return ok_ ? value : 0;
}

qint32 SwfReader::signedBits(int count) {
    const quint32 value = bits(count);
    // Sign-extends from bit count-1. For 0b110 with count 3, 6 becomes 6 | ~0u<<3 = -2. A count of
    // 0 gives 0, and a count of 32 or more is returned unchanged.
    if (count == 0 || count >= 32 || (value & (1u << (count - 1))) == 0) {
        return qint32(value);
    }
    return qint32(value | (~0u << count));
}

// A 5-bit width, then xMin, xMax, yMin and yMax in that width, then alignment to the next byte.
// Width and height are max minus min.
QRect SwfReader::rect() {
    align();
    const int count = int(bits(5));
    const int xMin = coordinate(count);
    const int xMax = coordinate(count);
    const int yMin = coordinate(count);
    const int yMax = coordinate(count);
    align();
    return QRect(xMin, yMin, xMax - xMin, yMax - yMin);
}

int SwfReader::coordinate(int count) {
    const qint32 value = signedBits(count);
    // The value is widened first, so taking the absolute value of the most negative qint32 cannot
    // overflow.
    if (qAbs(qint64(value)) > kSwfMaxCoordinate) {
        fail();
        return 0;
    }
    return value;
}

SwfMatrix SwfReader::matrix() {
    align();
    SwfMatrix m;
    // The scale and rotate groups are each optional. When one is absent, the fields keep
    // SwfMatrix's defaults, while the translation is always present.
    if (bits(1) != 0) {
        const int count = int(bits(5));
        m.scaleX = signedBits(count);
        m.scaleY = signedBits(count);
    }
    if (bits(1) != 0) {
        const int count = int(bits(5));
        m.rotateSkew0 = signedBits(count);
        m.rotateSkew1 = signedBits(count);
    }
    const int count = int(bits(5));
    m.translateX = signedBits(count);
    m.translateY = signedBits(count);
    align();
    return m;
}

SwfColorTransform SwfReader::colorTransform(bool withAlpha) {
    align();
    SwfColorTransform t;
    // The add flag comes before the mult flag, but the mult values are stored first. Both groups
    // share one 4-bit width.
    const bool hasAdd = bits(1) != 0;
    const bool hasMult = bits(1) != 0;
    const int count = int(bits(4));
    if (hasMult) {
        t.redMult = signedBits(count);
        t.greenMult = signedBits(count);
        t.blueMult = signedBits(count);
        if (withAlpha) {
            t.alphaMult = signedBits(count);
        }
    }
    if (hasAdd) {
        t.redAdd = signedBits(count);
        t.greenAdd = signedBits(count);
        t.blueAdd = signedBits(count);
        if (withAlpha) {
            t.alphaAdd = signedBits(count);
        }
    }
    align();
    return t;
}

}  // namespace zarnok
