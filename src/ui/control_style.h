// SPDX-License-Identifier: GPL-3.0-or-later

// How each control's text and face look: fonts and colours by the control's name, so the life
// points stand out on the mat and the battle window's labels read on its dark arena.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

namespace zarnok {

class Control;

struct TextStyle {
    int pixelSize = 160;  // twips: 20 twips make one point
    bool bold = false;
    QColor colour{70, 38, 4};
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QString prefix;      // drawn before the caption, lighter, not part of the caption
    bool plate = false;  // a soft plate behind the text
    QFont font() const;
    int flags() const { return static_cast<int>(align) | Qt::TextWordWrap; }
    // The font, smaller where needed (down to half its size), at which `text` wrapped at its
    // words fits `rect`: a long duelist name stays inside its label.
    QFont fittedFont(const QRectF& rect, const QString& text) const;
};

struct ButtonFace {
    QColor top, bottom, text;
};

TextStyle textStyle(const Control& control);
ButtonFace buttonFace(const Control& control);

}  // namespace zarnok
