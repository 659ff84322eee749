// SPDX-License-Identifier: GPL-3.0-or-later

// How each control's text and face look: fonts and colours by the control's name, so the life
// points stand out on the mat and the battle window's labels read on its dark arena.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "ui/palette.h"

namespace zarnok {

class Control;

struct TextStyle {
    int pixelSize = 160;  // twips: 20 twips make one point
    bool bold = false;
    QColor colour = palette::kInk;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QString prefix;      // drawn before the caption, lighter, not part of the caption
    bool plate = false;  // a soft plate behind the text
    bool elide = false;  // one line, cut with "…" where even a smaller font is too wide
    QFont font() const;
    int flags() const {
        return static_cast<int>(align) | (elide ? Qt::TextSingleLine : Qt::TextWordWrap);
    }
    // The font, smaller where needed, at which `text` fits `rect`: wrapped at its words down to
    // half the size, or on one line down to a size still easy to read, where it is cut.
    QFont fittedFont(const QRectF& rect, const QString& text) const;
    // `text` as it fits `rect` in the fitted font: whole, or cut with "…" when the style elides.
    QString fittedText(const QRectF& rect, const QString& text) const;
};

struct ButtonFace {
    QColor top, bottom, text;
};

TextStyle textStyle(const Control& control);
ButtonFace buttonFace(const Control& control);

}  // namespace zarnok
