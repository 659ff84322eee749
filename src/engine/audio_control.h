// SPDX-License-Identifier: GPL-3.0-or-later

// The mat's audio control: the device plus what the game reads back from it, the last command
// sent and the continue flag that says whether the next song should follow.
#pragma once

#include <QString>

#include "engine/audio_device.h"

namespace zarnok {

class AudioControl {
public:
    explicit AudioControl(AudioDevice& device) : device_(device) {}

    void setFileName(const QString& path);
    // Sends "Open", "Play" or "Close".
    void command(const QString& name);
    const QString& lastCommand() const { return lastCommand_; }

    // The player's loudness, 0 (silent) to 100 (full); the program remembers it between runs.
    int volume() const { return volume_; }
    void setVolume(int percent);

    bool continueFlag = false;
    // Songs that failed one after another; the music gives up once the whole list has.
    int failuresInRow = 0;

private:
    AudioDevice& device_;
    QString lastCommand_;
    int volume_ = AudioDevice::kFullVolume;
};

}  // namespace zarnok
