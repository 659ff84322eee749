// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_parser.h"

#include <QLoggingCategory>

#include "swf_format.h"
#include "swf_inflate.h"
#include "swf_shape_parser.h"

// Debug output is off by default because the threshold is Info, so rejected files are only logged
// when this category is enabled.
Q_LOGGING_CATEGORY(lcSwf, "zarnok.swf", QtInfoMsg)

namespace zarnok {

using namespace swf;

namespace {

// Every rejection goes through here: it is logged, then returned with no movie and the reason.
SwfParseResult failure(const QString& error) {
    qCDebug(lcSwf) << "not a movie:" << error;
    return {std::nullopt, error};
}

}  // namespace

SwfParseResult SwfParser::parse(QByteArrayView file) {
    if (file.size() < kHeaderSize) {
        return failure(QStringLiteral("shorter than a movie header"));
    }
    const bool compressed = file.startsWith("CWS");
    if (!compressed && !file.startsWith("FWS")) {
        return failure(QStringLiteral("not a movie file"));
    }
    // After the three signature bytes come the version byte and the 32-bit little-endian file
    // length. That length includes the 8-byte header.
    SwfReader header(file.sliced(3, kHeaderSize - 3));
    const int version = header.u8();
    const qsizetype length = header.u32();
    // The declared length decides both how much to unpack and how much to slice. Checking it first
    // keeps a header from asking for more than kSwfMaxFileLength.
    if (length < kHeaderSize || length > kSwfMaxFileLength) {
        return failure(QStringLiteral("declared length %1 is out of range").arg(length));
    }
    std::optional<QByteArray> unpacked;
    if (compressed) {
        // The body must unpack to exactly `length - 8` bytes, or the file is refused.
        unpacked = inflateSwfBody(file.sliced(kHeaderSize), length - kHeaderSize);
        if (!unpacked) {
            return failure(QStringLiteral("the compressed data is damaged or short"));
        }
    } else if (file.size() < length) {
        return failure(QStringLiteral("the file is shorter than its header says"));
    }
    SwfParser parser;
    parser.movie_.version = version;
    return parser.parseBody(unpacked ? QByteArrayView(*unpacked)
                                     : file.sliced(kHeaderSize, length - kHeaderSize));
}

SwfParseResult SwfParser::parseBody(QByteArrayView bytes) {
    SwfReader body(bytes);
    movie_.frameRect = body.rect();
    movie_.frameRate = body.u16();
    // The value is read only to move past it. It is never compared with the number of ShowFrame
    // tags.
    body.u16();  // the declared frame count; the ShowFrame tags are what count
    if (!body.ok()) {
        return failure(QStringLiteral("the header is truncated"));
    }
    if (movie_.frameRect.width() <= 0 || movie_.frameRect.height() <= 0) {
        return failure(QStringLiteral("the stage is empty"));
    }
    // Reads tags until the first error, the End tag, or the end of the data. Data that ends
    // without an End tag is still accepted, and bytes after End are never read.
    while (error_.isEmpty() && !body.atEnd() && readTag(body)) {
    }
    if (!error_.isEmpty()) {
        return failure(error_);
    }
    return {std::move(movie_), QString()};
}

bool SwfParser::readTag(SwfReader& body) {
    // The top 10 bits hold the tag code and the low 6 bits the length. For example, 0x0040 gives
    // code 1 (ShowFrame) with length 0.
    const quint16 codeAndLength = body.u16();
    const int code = codeAndLength >> 6;
    qsizetype length = codeAndLength & kLongTagLength;
    if (length == kLongTagLength) {
        length = body.u32();
    }
    // A long length is a full u32 and may be far larger than the data, so it is checked against
    // what remains before any slicing.
    if (!body.ok() || length > body.remaining()) {
        error_ = QStringLiteral("tag %1 runs past the end of the file").arg(code);
        return false;
    }
    // Each tag gets a reader over exactly its own bytes. A body that reads too far fails only that
    // reader, and bytes a handler leaves unread are skipped, because `body` has already moved past
    // them.
    SwfReader tag(body.bytes(length));
    readTagBody(code, tag);
    if (!tag.ok()) {
        error_ = QStringLiteral("tag %1 is damaged").arg(code);
        return false;
    }
    // The End tag stops the loop, but its body is still checked above like any other tag.
    return code != kEnd;
}

void SwfParser::readTagBody(int code, SwfReader& tag) {
    switch (code) {
        case kShowFrame:
            movie_.timeline.showFrame();
            break;
        case kSetBackgroundColor:
            movie_.background = tag.rgb();
            break;
        case kDefineShape:
            readShape(tag, 1);
            break;
        case kDefineShape2:
            readShape(tag, 2);
            break;
        case kDefineShape3:
            readShape(tag, 3);
            break;
        case kDefineShape4:
            readShape(tag, 4);
            break;
        case kPlaceObject:
            readPlaceObject(tag);
            break;
        case kPlaceObject2:
            readPlaceObject2(tag, false);
            break;
        case kPlaceObject3:
            readPlaceObject2(tag, true);
            break;
        case kRemoveObject:
            readRemoveObject(tag, true);
            break;
        case kRemoveObject2:
            readRemoveObject(tag, false);
            break;
        // readTag has already consumed the tag's bytes, so nothing more is needed to skip it.
        default:
            break;  // End, and tags the player does not draw
    }
}

void SwfParser::readShape(SwfReader& tag, int version) {
    const quint16 id = tag.u16();
    std::optional<SwfShape> shape = SwfShapeParser(tag, version).parse();
    if (shape) {
        // A later definition under the same id replaces the earlier one.
        movie_.shapes[id] = std::move(*shape);
    }
}

// The first form always places a character with a matrix. A colour transform follows only if bytes
// remain, and it never has alpha.
void SwfParser::readPlaceObject(SwfReader& tag) {
    SwfDisplayChange change;
    change.characterId = tag.u16();
    change.depth = tag.u16();
    change.matrix = tag.matrix();
    if (!tag.atEnd()) {
        change.colorTransform = tag.colorTransform(false);
    }
    if (tag.ok()) {
        movie_.timeline.add(change);
    }
}

void SwfParser::readPlaceObject2(SwfReader& tag, bool version3) {
    const quint8 flags = tag.u8();
    // Only PlaceObject3 has the second flag byte. For PlaceObject2, flags3 is 0 and no class-name
    // checks apply.
    const quint8 flags3 = version3 ? tag.u8() : 0;
    SwfDisplayChange change;
    change.kind =
        (flags & kPlaceMove) ? SwfDisplayChange::Kind::Modify : SwfDisplayChange::Kind::Place;
    change.depth = tag.u16();
    // A class name sits before the character id. It is present with HasClassName, or with HasImage
    // together with HasCharacter.
    if ((flags3 & kPlaceHasClassName) ||
        ((flags3 & kPlaceHasImage) && (flags & kPlaceHasCharacter))) {
        tag.skipString();
    }
    if (flags & kPlaceHasCharacter) {
        change.characterId = tag.u16();
    }
    if (flags & kPlaceHasMatrix) {
        change.matrix = tag.matrix();
    }
    if (flags & kPlaceHasColorTransform) {
        change.colorTransform = tag.colorTransform(true);
    }
    // The ratio and the name are read only to reach the fields after them.
    if (flags & kPlaceHasRatio) {
        tag.u16();
    }
    if (flags & kPlaceHasName) {
        tag.skipString();
    }
    if (flags & kPlaceHasClipDepth) {
        // The clip depth value is discarded. The placement is only marked as a mask, and render
        // skips masks.
        tag.u16();
        change.isMask = true;
    }
    if (tag.ok()) {
        movie_.timeline.add(change);
    }
}

void SwfParser::readRemoveObject(SwfReader& tag, bool withCharacter) {
    SwfDisplayChange change;
    change.kind = SwfDisplayChange::Kind::Remove;
    // RemoveObject carries a character id before the depth; RemoveObject2 has only the depth.
    if (withCharacter) {
        tag.u16();
    }
    change.depth = tag.u16();
    // A change reaches the timeline only when all its fields were read. Otherwise readTag rejects
    // the whole movie.
    if (tag.ok()) {
        movie_.timeline.add(change);
    }
}

}  // namespace zarnok
