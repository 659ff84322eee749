// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the little-endian bytes and bit fields of a movie without ever leaving its data: a read
// past the end yields zeros and marks the reader failed for good, so a caller checks ok() once
// after a record instead of before every field.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QtGlobal>

#include "swf_types.h"

namespace zarnok {

class SwfReader {
public:
    explicit SwfReader(QByteArrayView data) : data_(data) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ >= data_.size(); }
    qsizetype remaining() const { return data_.size() - pos_; }

    quint8 u8();
    quint16 u16();
    quint32 u32();
    QRgb rgb();
    QRgb rgba();
    QByteArrayView bytes(qsizetype count);
    void skip(qsizetype count) { bytes(count); }
    void skipString();

    // Bit fields run from the most significant bit; any byte read drops the bits left over.
    quint32 bits(int count);
    qint32 signedBits(int count);
    void align() { bitsLeft_ = 0; }

    QRect rect();
    // A coordinate in twips; one beyond kSwfMaxCoordinate fails the reader.
    int coordinate(int count);
    SwfMatrix matrix();
    SwfColorTransform colorTransform(bool withAlpha);

    // For checks the format makes beyond reading past the end (an unknown fill type, a style
    // number outside its table).
    void fail();

private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
    quint8 bitByte_ = 0;
    int bitsLeft_ = 0;
    bool ok_ = true;
};

}  // namespace zarnok
