// SPDX-License-Identifier: GPL-3.0-or-later

// The small mark on the mat that tells the player a duel is being recorded or replayed, and
// for a moment after a replay that it has ended and the mat is his again. Part of the program,
// not of the game: the mat's model never sees it.
#pragma once

#include <QGraphicsObject>
#include <QRect>
#include <QStringList>
#include <QTimer>

namespace zarnok {

class RecordingMarkItem : public QGraphicsObject {
    Q_OBJECT
public:
    // Where it stands on the mat, in twips: under the human's wins, over the menu button.
    static constexpr QRect kTwips{120, 8160, 1440, 840};
    // How long the end of a replay is told.
    static constexpr int kEndNoticeMs = 6000;

    RecordingMarkItem();

    void follow(bool recording, bool replaying);
    // Says for a while that the replay has ended.
    void replayEnded();
    QString text() const { return lines_.join(QLatin1Char('\n')); }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void refresh();

    QStringList lines_;
    bool recording_ = false, replaying_ = false;
    QTimer endNotice_;
};

}  // namespace zarnok
