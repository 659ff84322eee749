// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/movie_item.h"

#include <QLoggingCategory>
#include <QPainter>

#include "engine/control.h"
#include "ui/artwork.h"

// Files that cannot be decoded are logged here at info level, not as warnings.
Q_LOGGING_CATEGORY(lcMovie, "zarnok.ui.movie")

namespace zarnok {

namespace {

// Matched by control name: these two get a painted emblem in place of a file.
bool isGameEndPicture(const Control& control) {
    return control.name() == QLatin1String("imgWin") || control.name() == QLatin1String("imgLose");
}

}  // namespace

MovieItem::MovieItem(Control& control, Scheduler& scheduler, QGraphicsItem* parent)
    : ControlItem(control, scheduler, parent) {
    // Each decoded frame repaints the item; paint draws whichever frame the movie holds at that
    // moment.
    connect(&movie_, &QMovie::frameChanged, this, [this] { update(); });
    follow();
}

void MovieItem::follow() {
    ControlItem::follow();
    const Control& c = control();
    // The file is reset only when the model names a different one, so other changes to the control
    // never restart a running animation from its first frame.
    if (c.file() != loaded_) {
        movie_.stop();
        loaded_ = c.file();
        movie_.setFileName(loaded_);
        if (!loaded_.isEmpty() && !movie_.isValid())
            qCInfo(lcMovie) << "cannot play" << loaded_;
    }
    // Runs only while the control is visible, marked as playing and its file decodes; any other
    // state stops a running movie.
    const bool play = c.isVisible() && c.isPlaying() && movie_.isValid();
    if (play && movie_.state() != QMovie::Running)
        movie_.start();
    else if (!play && movie_.state() == QMovie::Running)
        movie_.stop();
}

void MovieItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF rect(0, 0, control().width(), control().height());
    // The frame number stays negative until a frame has been decoded, so an unstarted movie falls
    // through to the emblem case; the frame is stretched to the control's full size.
    if (movie_.isValid() && movie_.currentFrameNumber() >= 0) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(rect, movie_.currentPixmap(), movie_.currentPixmap().rect());
        return;
    }
    // The game-end pictures have no file of their own: draw the winner's and loser's emblems.
    if (loaded_.isEmpty() && isGameEndPicture(control()))
        artwork::paintWinEmblem(*painter, rect, control().name() == QLatin1String("imgWin"));
}

}  // namespace zarnok
