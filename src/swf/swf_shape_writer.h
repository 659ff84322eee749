// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a shape as the body of a DefineShape tag (versions 1 to 4): its bounds, each layer's style
// tables and the edge records, moving the pen and switching styles only where an edge needs it.
#pragma once

#include "swf_bit_writer.h"
#include "swf_format.h"
#include "swf_types.h"

namespace zarnok {

class SwfShapeWriter {
public:
    SwfShapeWriter(SwfBitWriter& out, int version) : out_(out), version_(version) {}

    void write(quint16 characterId, const SwfShape& shape);

private:
    void writeStyles(const SwfShapeLayer& layer);
    void writeStyleCount(std::size_t count);
    void writeFillStyle(const SwfFillStyle& fill);
    void writeLineStyle(const SwfLineStyle& line);
    void writeColor(QRgb color);
    void writeStyleChange(const SwfEdge& edge);
    // Edges longer than one record can span are written in halves.
    void writeEdge(const SwfEdge& edge);
    void writeEdgeRecord(const SwfEdge& edge, int count);
    static QRect boundsOf(const SwfShape& shape, bool withLines);

    SwfBitWriter& out_;
    int version_;
    swf::Pen pen_;
};

}  // namespace zarnok
