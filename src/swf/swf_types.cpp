// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_types.h"

#include <QColor>
#include <algorithm>

namespace zarnok {

namespace {

double fixedToDouble(qint32 value) {
    // A 16.16 value divided by 65536: for example, 0x18000 gives 1.5.
    return double(value) / kSwfFixedOne;
}

int transformChannel(int value, qint32 mult, qint32 add) {
    // The multiply comes before the divide, so a mult of 256 leaves the channel unchanged. Red 200
    // with mult 128 and add 10 gives 100 + 10 = 110.
    return std::clamp(value * mult / 256 + add, 0, 255);
}

}  // namespace

QTransform SwfMatrix::toTransform() const {
    // In QTransform's argument order, rotateSkew0 becomes m12 and rotateSkew1 becomes m21. The
    // translation stays in twips.
    return QTransform(fixedToDouble(scaleX), fixedToDouble(rotateSkew0), fixedToDouble(rotateSkew1),
                      fixedToDouble(scaleY), translateX, translateY);
}

QRgb SwfColorTransform::apply(QRgb color) const {
    return qRgba(transformChannel(qRed(color), redMult, redAdd),
                 transformChannel(qGreen(color), greenMult, greenAdd),
                 transformChannel(qBlue(color), blueMult, blueAdd),
                 transformChannel(qAlpha(color), alphaMult, alphaAdd));
}

}  // namespace zarnok
