// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/volume_slider.h"

#include "engine/audio_control.h"

namespace zarnok {

VolumeSlider::VolumeSlider(AudioControl& audio, QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // The value starts at the control's current volume.
    setRange(0, AudioDevice::kFullVolume);
    setValue(audio.volume());
    setToolTip(QStringLiteral("Volume"));
    setFocusPolicy(Qt::NoFocus);
    // The value is set before this connection, so the starting volume is not sent back; audio is
    // captured by reference and must outlive the slider.
    connect(this, &QSlider::valueChanged, this, [&audio](int value) { audio.setVolume(value); });
}

}  // namespace zarnok
