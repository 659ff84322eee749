// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_writer.h"

#include <zlib.h>
#include <QtMath>

#include "swf_format.h"
#include "swf_shape_writer.h"

namespace zarnok {

using namespace swf;

namespace {

// Indexed by the shape version minus one.
constexpr int kDefineShapeTags[] = {kDefineShape, kDefineShape2, kDefineShape3, kDefineShape4};
constexpr quint8 kFileVersion = 10;  // the first with every tag written here

std::optional<QByteArray> compressed(const QByteArray& body) {
    // compressBound is zlib's worst-case size for the output. compress2 lowers size to the bytes
    // it actually used. On failure finish writes the body uncompressed.
    uLongf size = compressBound(uLong(body.size()));
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(body.constData()), uLong(body.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        return std::nullopt;
    }
    packed.resize(qsizetype(size));
    return packed;
}

}  // namespace

SwfWriter::SwfWriter(const QRect& frameRect, double frameRate)
    : frameRect_(frameRect), frameRate_(quint16(qBound(0, qRound(frameRate * 256), 0xFFFF))) {}

void SwfWriter::setBackground(QRgb color) {
    SwfBitWriter body;
    body.rgb(color);
    writeTag(kSetBackgroundColor, body.data());
}

quint16 SwfWriter::defineShape(const SwfShape& shape, int version) {
    // Versions outside 1 to 4 are clamped. Ids are handed out from 1 upward, one per shape.
    const int shapeVersion = qBound(1, version, 4);
    const quint16 id = nextCharacterId_++;
    SwfBitWriter body;
    SwfShapeWriter(body, shapeVersion).write(id, shape);
    writeTag(kDefineShapeTags[shapeVersion - 1], body.data());
    return id;
}

void SwfWriter::placeObject(quint16 depth, quint16 characterId, const SwfMatrix& matrix,
                            const std::optional<SwfColorTransform>& tint, int version) {
    // Recorded so that a version-1 RemoveObject can name the character at this depth.
    characterAtDepth_[depth] = characterId;
    SwfBitWriter body;
    // PlaceObject version 1 has no flags, so the colour transform is present only if the tag's
    // length runs past the matrix. Versions 2 and 3 begin with flags and put the depth before the
    // character id.
    if (version <= 1) {
        body.u16(characterId);
        body.u16(depth);
        body.matrix(matrix);
        if (tint) {
            body.colorTransform(*tint, false);
        }
        writeTag(kPlaceObject, body.data());
        return;
    }
    body.u8(kPlaceHasCharacter | kPlaceHasMatrix | (tint ? kPlaceHasColorTransform : 0));
    if (version >= 3) {
        body.u8(0);
    }
    body.u16(depth);
    body.u16(characterId);
    body.matrix(matrix);
    if (tint) {
        body.colorTransform(*tint, true);
    }
    writeTag(version >= 3 ? kPlaceObject3 : kPlaceObject2, body.data());
}

void SwfWriter::modifyObject(quint16 depth, const std::optional<SwfMatrix>& matrix,
                             const std::optional<SwfColorTransform>& tint) {
    SwfBitWriter body;
    // The move flag without a character changes the object already at the depth, keeping its
    // character.
    body.u8(kPlaceMove | (matrix ? kPlaceHasMatrix : 0) | (tint ? kPlaceHasColorTransform : 0));
    body.u16(depth);
    if (matrix) {
        body.matrix(*matrix);
    }
    if (tint) {
        body.colorTransform(*tint, true);
    }
    writeTag(kPlaceObject2, body.data());
}

void SwfWriter::removeObject(quint16 depth, int version) {
    SwfBitWriter body;
    if (version <= 1) {
        // A depth that placeObject never filled writes character id 0.
        body.u16(characterAtDepth_[depth]);
    }
    body.u16(depth);
    characterAtDepth_.erase(depth);
    writeTag(version <= 1 ? kRemoveObject : kRemoveObject2, body.data());
}

void SwfWriter::showFrame() {
    writeTag(kShowFrame, {});
    ++frames_;
}

QByteArray SwfWriter::finish(Compression compression) const {
    SwfBitWriter body;
    body.rect(frameRect_);
    body.u16(frameRate_);
    // The frame count field is 16 bits wide, so the count is capped at 65535.
    body.u16(quint16(qMin(frames_, 0xFFFF)));
    SwfBitWriter tags = tags_;
    body.bytes(tags.data());
    // An end tag: code 0 and length 0.
    body.u16(kEnd << 6);

    const QByteArray& bodyBytes = body.data();
    std::optional<QByteArray> packed;
    if (compression == Compression::Zlib) {
        packed = compressed(bodyBytes);
    }
    SwfBitWriter file;
    file.bytes(packed ? "CWS" : "FWS");
    file.u8(kFileVersion);
    // The length counts the header and the uncompressed body, even when the body is compressed.
    file.u32(quint32(kHeaderSize + bodyBytes.size()));
    file.bytes(packed ? *packed : bodyBytes);
    return file.data();
}

void SwfWriter::writeTag(int code, const QByteArray& body) {
    tags_.bytes(tagBytes(code, body));
}

QByteArray SwfWriter::tagBytes(int code, const QByteArray& body) {
    SwfBitWriter out;
    // A short tag packs the code into the high 10 bits and the length into the low 6: code 2 with
    // a 10-byte body gives 138. From kLongTagLength bytes upward, the 6 bits hold kLongTagLength
    // and a 32-bit length follows.
    if (body.size() < kLongTagLength) {
        out.u16(quint16((code << 6) | int(body.size())));
    } else {
        out.u16(quint16((code << 6) | kLongTagLength));
        out.u32(quint32(body.size()));
    }
    out.bytes(body);
    return out.data();
}

}  // namespace zarnok
