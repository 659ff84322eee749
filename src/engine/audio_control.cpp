// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/audio_control.h"

#include <algorithm>

#include "engine/audio_device.h"

namespace zarnok {

void AudioControl::setFileName(const QString& path) {
    device_.setFileName(path);
}

void AudioControl::command(const QString& name) {
    // A name that matches none of the three commands is still remembered but sends nothing to the
    // device.
    lastCommand_ = name;
    if (name == QLatin1String("Open")) {
        device_.open();
    } else if (name == QLatin1String("Play")) {
        device_.play();
    } else if (name == QLatin1String("Close")) {
        device_.close();
    }
}

void AudioControl::setVolume(int percent) {
    // Out-of-range values are clamped, so 150 becomes 100 and -5 becomes 0; the clamped value is
    // what volume() returns.
    volume_ = std::clamp(percent, 0, AudioDevice::kFullVolume);
    device_.setVolume(volume_);
}

}  // namespace zarnok
