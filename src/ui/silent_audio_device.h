// An audio device that plays nothing: a song lasts until it is closed, and closing a playing
// song reports its completion as a real device would.
#pragma once

#include "music/audio_device.h"

namespace zarnok {

class Scheduler;

class SilentAudioDevice : public AudioDevice {
public:
    explicit SilentAudioDevice(Scheduler& scheduler) : scheduler_(scheduler) {}

    void setFileName(const QString&) override {}
    void open() override {}
    void play() override { playing_ = true; }
    void close() override;

private:
    Scheduler& scheduler_;
    bool playing_ = false;
};

}  // namespace zarnok
