// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the body of a DefineShape tag (versions 1 to 4) after its character id: the bounds, the
// style tables and the edge records, with every style number checked against its table.
#pragma once

#include <optional>

#include "swf_format.h"
#include "swf_reader.h"
#include "swf_types.h"

namespace zarnok {

class SwfShapeParser {
public:
    SwfShapeParser(SwfReader& reader, int version) : reader_(reader), version_(version) {}

    std::optional<SwfShape> parse();

private:
    void readStyles(SwfShapeLayer& layer);
    int readStyleCount(bool extendedAllowed);
    SwfFillStyle readFillStyle();
    SwfLineStyle readLineStyle();
    void skipGradient(bool focal);
    QRgb readColor();

    // Returns false at the end record.
    bool readRecord(SwfShape& shape);
    void readStyleChange(SwfShape& shape, quint32 flags);
    void readEdge(SwfShapeLayer& layer);
    QPoint movedBy(QPoint point, qint32 dx, qint32 dy);
    int checkedStyle(int style, std::size_t tableSize);

    SwfReader& reader_;
    int version_;
    swf::Pen pen_;
};

}  // namespace zarnok
