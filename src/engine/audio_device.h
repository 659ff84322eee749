// SPDX-License-Identifier: GPL-3.0-or-later

// The music player's device: a file name, three commands and a completion report. The game
// plays through Qt Multimedia; the driver and the tests play on virtual time.
#pragma once

#include <QString>
#include <functional>

namespace zarnok {

class AudioDevice {
public:
    static constexpr int kFullVolume = 100;

    virtual ~AudioDevice() = default;

    virtual void setFileName(const QString& path) = 0;
    // "Open", "Play" or "Close"; the last command sent is remembered by the caller.
    virtual void open() = 0;
    virtual void play() = 0;
    virtual void close() = 0;
    // 0 (silent) to kFullVolume; a device without a loudness of its own ignores it.
    virtual void setVolume(int percent) { (void)percent; }
    // False on a machine with no sound output at all, where every song fails.
    virtual bool hasOutput() const { return true; }
    // Reported as a queued event when a command completed, in particular when a song played to
    // its end, and when a playing song was closed.
    std::function<void()> onCompleted;
    // Reported as a queued event instead, when the song could not be played at all (a broken
    // file, no audio output).
    std::function<void()> onFailed;
};

}  // namespace zarnok
