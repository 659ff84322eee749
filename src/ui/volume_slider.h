// SPDX-License-Identifier: GPL-3.0-or-later

// The music's loudness: a small slider under the two music buttons that sets mmcAudio's volume.
#pragma once

#include <QRect>
#include <QSlider>

namespace zarnok {

class AudioControl;

class VolumeSlider : public QSlider {
    Q_OBJECT
public:
    // Where it lies on the mat, in twips: under the play and stop buttons, as wide as they and
    // the music icons together.
    static constexpr QRect kTwips{12840, 9195, 1200, 240};

    explicit VolumeSlider(AudioControl& audio, QWidget* parent = nullptr);
};

}  // namespace zarnok
