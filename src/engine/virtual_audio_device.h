// SPDX-License-Identifier: GPL-3.0-or-later

// An audio device on virtual time for the driver and the tests: a song plays for its length
// and its end is reported as a queued event, as a real device would.
#pragma once

#include <QString>
#include <functional>

#include "engine/audio_device.h"

namespace zarnok {

class VirtualScheduler;

class VirtualAudioDevice : public AudioDevice {
public:
    // `songLengthMs` tells how long a file plays.
    VirtualAudioDevice(VirtualScheduler& scheduler,
                       std::function<qint64(const QString&)> songLengthMs);

    void setFileName(const QString& path) override { fileName_ = path; }
    void open() override;
    void play() override;
    void close() override;
    void setVolume(int percent) override { volume_ = percent; }
    // As a machine without audio output: every song fails as it starts.
    void setFailing(bool on) { failing_ = on; }

    const QString& fileName() const { return fileName_; }
    bool isPlaying() const { return playing_; }
    int volume() const { return volume_; }

private:
    VirtualScheduler& scheduler_;
    std::function<qint64(const QString&)> songLengthMs_;
    QString fileName_;
    bool open_ = false;
    bool playing_ = false;
    bool failing_ = false;
    int volume_ = kFullVolume;
    quint64 song_ = 0;  // tells a stale end of song from the current one
};

}  // namespace zarnok
