// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own pictures, drawn by code into any rectangle: vector shapes stay sharp at every
// scale and device pixel ratio, so nothing is stored as a bitmap.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace zarnok::artwork {

enum class Side { P1, P2 };

// A colour as the game stores it: 24 bits with red in the low byte.
QColor gameColour(int bgr);

// The mat: the golden cloth with its texture, border, lanes behind the slot rows and captions.
struct MatDecor {
    struct Caption {
        QRectF rect;
        QString text;
    };
    QList<QRectF> lanes;
    QList<Caption> captions;
    qreal divider = 0;  // the line between the computer's half and the human's half
};
void paintMat(QPainter& p, const QRectF& rect, const MatDecor& decor);
// The battle arena, with the VS in `versus`, the space between the two cards.
void paintBattleBackground(QPainter& p, const QRectF& rect, const QRectF& versus);
// Where the VS stands in that space.
QRectF versusMark(const QRectF& versus);
void paintDialogBackground(QPainter& p, const QRectF& rect);
void paintPanel(QPainter& p, const QRectF& rect, const QColor& fill);

void paintCardBack(QPainter& p, const QRectF& rect, Side side);
void paintEmptyMonsterSlot(QPainter& p, const QRectF& rect);
void paintEmptyMagicSlot(QPainter& p, const QRectF& rect);
void paintCardFace(QPainter& p, const QRectF& rect, const QImage& image, const QString& name);

// The five characters of the set-up panel, in the order of their pictures.
constexpr int kCharacterCount = 5;
void paintPortrait(QPainter& p, const QRectF& rect, int character);
void paintGreeting(QPainter& p, const QRectF& rect);
void paintMusicIcon(QPainter& p, const QRectF& rect, bool on);
void paintWinEmblem(QPainter& p, const QRectF& rect, bool won);

// Renders a painting into an image of `pixels` at the given device pixel ratio.
QImage render(QSize pixels, qreal dpr, const std::function<void(QPainter&, const QRectF&)>& paint);

}  // namespace zarnok::artwork
