// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/swf_view.h"

#include <QLoggingCategory>
#include <QPainter>
#include <cmath>

Q_LOGGING_CATEGORY(lcSwfView, "zarnok.swfview")

namespace zarnok {

SwfView::SwfView(QWidget* parent) : QWidget(parent) {
    connect(&timer_, &QTimer::timeout, this, &SwfView::advance);
}

void SwfView::load(const QString& path) {
    QString error;
    // On failure movie_ is left empty and error says why; either way the view goes back to frame 0
    // and repaints.
    movie_ = SwfMovie::fromFile(path, &error);
    if (!movie_)
        qCInfo(lcSwfView) << "no movie in" << path << error;
    frame_ = 0;
    update();
}

void SwfView::play() {
    if (!movie_ || movie_->frameCount() <= 0)
        return;
    // A frame rate of 0 or less would stall the timer; such movies show their first frame.
    const double rate = movie_->frameRate();
    if (rate > 0)
        timer_.start(std::max(1, static_cast<int>(std::lround(1000.0 / rate))));
}

void SwfView::stop() {
    timer_.stop();
}

void SwfView::setFrame(int frame) {
    // The frame is stored as given; advance keeps the frames it makes in range by wrapping.
    frame_ = frame;
    update();
}

void SwfView::advance() {
    if (!movie_ || movie_->frameCount() <= 0)
        return;
    // The frame wraps to the start: with 10 frames, frame 9 is followed by 0.
    setFrame((frame_ + 1) % movie_->frameCount());
}

void SwfView::paintEvent(QPaintEvent*) {
    // Without a movie nothing is painted, leaving the widget empty.
    if (!movie_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    movie_->render(painter, rect(), frame_);
}

}  // namespace zarnok
