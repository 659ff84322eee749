// SPDX-License-Identifier: GPL-3.0-or-later

// Writes movies in the Flash format for our own player: a stage, shapes, placements on the display
// list and frames, plain or zlib-compressed. The intro movie and the player's tests are made with
// it.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QRgb>
#include <map>
#include <optional>

#include "swf_bit_writer.h"
#include "swf_types.h"

namespace zarnok {

class SwfWriter {
public:
    enum class Compression { None, Zlib };

    // The stage in twips (20 per pixel); the rate is kept to 1/256 frame per second.
    SwfWriter(const QRect& frameRect, double frameRate);

    void setBackground(QRgb color);
    // Defines the next character id with a DefineShape tag of `version` 1 to 4 (1 and 2 drop
    // the alpha of colours, 1 holds a single layer of styles) and returns the id.
    quint16 defineShape(const SwfShape& shape, int version = 3);
    // PlaceObject `version` 1 to 3; version 1 drops the alpha terms of the colour transform.
    void placeObject(quint16 depth, quint16 characterId, const SwfMatrix& matrix = {},
                     const std::optional<SwfColorTransform>& tint = std::nullopt, int version = 2);
    void modifyObject(quint16 depth, const std::optional<SwfMatrix>& matrix,
                      const std::optional<SwfColorTransform>& tint);
    // RemoveObject `version` 1 (which names the character too) or 2.
    void removeObject(quint16 depth, int version = 2);
    void showFrame();

    int frameCount() const { return frames_; }
    QByteArray finish(Compression compression) const;

    // One tag as the file holds it: code and length, then the body.
    static QByteArray tagBytes(int code, const QByteArray& body);

private:
    void writeTag(int code, const QByteArray& body);

    QRect frameRect_;
    quint16 frameRate_;
    SwfBitWriter tags_;
    quint16 nextCharacterId_ = 1;
    std::map<quint16, quint16> characterAtDepth_;
    int frames_ = 0;
};

}  // namespace zarnok
