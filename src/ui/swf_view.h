// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a vector Flash movie in a widget: the frames advance on a timer at the movie's own frame
// rate, loop at the end and are drawn scaled into the widget with the aspect kept. Without a
// movie the widget stays empty.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "swf/swf_movie.h"

namespace zarnok {

class SwfView : public QWidget {
    Q_OBJECT
public:
    explicit SwfView(QWidget* parent = nullptr);

    // Loads the movie file; a missing or broken file leaves no movie.
    void load(const QString& path);
    bool hasMovie() const { return movie_.has_value(); }
    int frameCount() const { return movie_ ? movie_->frameCount() : 0; }
    void play();
    void stop();
    bool isPlaying() const { return timer_.isActive(); }
    int frame() const { return frame_; }
    void setFrame(int frame);
    // The next frame, as the timer shows it.
    void advance();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SwfMovie> movie_;
    QTimer timer_;
    int frame_ = 0;
};

}  // namespace zarnok
