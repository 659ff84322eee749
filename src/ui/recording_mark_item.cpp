// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/recording_mark_item.h"
#include "ui/palette.h"

#include <QPainter>

#include "ui/z_values.h"

namespace zarnok {

RecordingMarkItem::RecordingMarkItem() {
    setPos(kTwips.topLeft());
    setZValue(zvalue::kButton);
    // It accepts no mouse buttons, so clicks go to the items under it.
    setAcceptedMouseButtons(Qt::NoButton);
    // It stays hidden until refresh finds a line to show.
    setVisible(false);
    endNotice_.setSingleShot(true);
    endNotice_.setInterval(kEndNoticeMs);
    // When the notice runs out, refresh runs again and, with the timer no longer active, drops the
    // end-of-replay lines.
    connect(&endNotice_, &QTimer::timeout, this, &RecordingMarkItem::refresh);
}

void RecordingMarkItem::follow(bool recording, bool replaying) {
    recording_ = recording;
    replaying_ = replaying;
    // A new replay cancels an end notice still showing.
    if (replaying)
        endNotice_.stop();
    refresh();
}

void RecordingMarkItem::replayEnded() {
    replaying_ = false;
    // The timer starts before refresh, so isActive is true there and the end lines show for
    // kEndNoticeMs.
    endNotice_.start();
    refresh();
}

void RecordingMarkItem::refresh() {
    lines_.clear();
    // At most one replay line pair comes first, then the recording line: recording during an end
    // notice gives three lines.
    if (replaying_)
        lines_ << QStringLiteral("Replay");
    else if (endNotice_.isActive())
        lines_ << QStringLiteral("Replay ended:") << QStringLiteral("the mat is yours");
    if (recording_)
        lines_ << QStringLiteral("● Recording");
    setVisible(!lines_.isEmpty());
    setToolTip(recording_ ? QStringLiteral("Your duel is being recorded (Menu: Stop Recording)")
                          : QString());
    update();
}

QRectF RecordingMarkItem::boundingRect() const {
    return QRectF(QPointF(0, 0), QSizeF(kTwips.size()));
}

void RecordingMarkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QPainter& p = *painter;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF rect = boundingRect();
    // Red frame and text are kept for the single recording line; every other case uses the
    // palette's colours.
    const bool onlyRecording = lines_.size() == 1 && recording_;
    p.setPen(QPen(onlyRecording ? QColor(150, 24, 8) : palette::kFrame, 16));
    p.setBrush(QColor(255, 246, 220, 200));
    p.drawRoundedRect(rect.adjusted(10, 10, -10, -10), 90, 90);
    QFont font(QStringLiteral("sans"));
    // Two or three lines get the smaller 150-pixel font instead of 190.
    font.setPixelSize(lines_.size() > 1 ? 150 : 190);
    font.setBold(true);
    p.setFont(font);
    p.setPen(onlyRecording ? QColor(170, 20, 10) : palette::kInk);
    p.drawText(rect, Qt::AlignCenter, text());
}

}  // namespace zarnok
