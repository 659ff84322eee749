// SPDX-License-Identifier: GPL-3.0-or-later

// The music player's device in the game: Qt Multimedia plays the file. When Qt knows no audio
// output at all (no sound card, no sound server), a song fails at once instead of being decoded
// for nobody, so the music turns itself off as when no song can be played.
#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <functional>
#include <memory>

#include "engine/audio_device.h"

namespace zarnok {

class Scheduler;

// Picks Qt Multimedia's GStreamer backend unless QT_MEDIA_BACKEND already names one: Qt 6.4's
// FFmpeg backend fails on a machine without an audio output. Call before the first device.
void chooseMediaBackend();

class QtAudioDevice : public QObject, public AudioDevice {
    Q_OBJECT
public:
    explicit QtAudioDevice(Scheduler& scheduler, QObject* parent = nullptr);

    void setFileName(const QString& path) override { fileName_ = path; }
    void open() override;
    void play() override;
    void close() override;
    void setVolume(int percent) override;
    // Makes the player now, if it is not made yet. Qt's media back end takes a noticeable time
    // to start, so the player is made at its first use or in a quiet moment before it.
    void prepare();
    // Asked at each "Open", so that a sound card plugged in later plays the next song.
    bool hasOutput() const override { return outputCheck(); }

    // Whether Qt knows a sound output to play to.
    std::function<bool()> outputCheck = defaultOutputCheck;

signals:
    // A song ended, failed, or a playing song was closed; onCompleted or onFailed follows as a
    // queued event.
    void completed();

private:
    static bool defaultOutputCheck();
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void failed(QMediaPlayer::Error error, const QString& text);
    void finish(bool played = true);

    Scheduler& scheduler_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
    float volume_ = 1;
    QString fileName_;
    bool playing_ = false;  // from "Play" until the song ends or is closed
    bool broken_ = false;   // the open file cannot be played
};

}  // namespace zarnok
