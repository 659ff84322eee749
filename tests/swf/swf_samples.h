// SPDX-License-Identifier: GPL-3.0-or-later

// Small movies and shapes the player's tests and the fuzz corpus are built from.
#pragma once

#include <QByteArray>
#include <QRgb>

#include "swf/swf_types.h"
#include "swf/swf_writer.h"

namespace zarnok::samples {

// A filled rectangle in twips with an outline of `lineColor` (none when 0).
SwfShape rectangle(const QRect& box, QRgb fillColor, QRgb lineColor = 0, quint16 lineWidth = 20);

// A square ring: the hole's edges run the other way round and name the fill on their other side,
// and the edges come in a jumbled order, as drawing tools write them.
SwfShape ring(const QRect& outer, const QRect& hole, QRgb fillColor);

// Curves, a gradient, a bitmap fill and, from shape version 2, a second layer of styles.
SwfShape curvedBadge(int shapeVersion);

// A movie of four frames that uses every tag the player reads, in the given tag versions.
QByteArray everyTagMovie(SwfWriter::Compression compression, int shapeVersion = 3,
                         int placeVersion = 2, int removeVersion = 2);

// A movie file's header and body around hand-made tags, for files our writer would not make.
QByteArray plainMovie(const QByteArray& tags, quint32 declaredLength = 0);

}  // namespace zarnok::samples
