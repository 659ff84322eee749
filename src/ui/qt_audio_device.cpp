// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_audio_device.h"

#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QUrl>

#include "engine/scheduler.h"

// Audio problems are logged here as warnings.
Q_LOGGING_CATEGORY(lcAudio, "zarnok.audio")

namespace zarnok {

// A backend the user set in the environment is kept; the default only applies if set before Qt
// Multimedia loads its backend.
void chooseMediaBackend() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QtAudioDevice::QtAudioDevice(Scheduler& scheduler, QObject* parent)
    : QObject(parent), scheduler_(scheduler) {}

void QtAudioDevice::prepare() {
    // The player and output are made once, on first need, and kept.
    if (player_)
        return;
    player_ = std::make_unique<QMediaPlayer>();
    output_ = std::make_unique<QAudioOutput>();
    // The volume stored by setVolume is applied here, so a volume set before the player exists is
    // not lost.
    output_->setVolume(volume_);
    player_->setAudioOutput(output_.get());
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this,
            &QtAudioDevice::mediaStatusChanged);
    connect(player_.get(), &QMediaPlayer::errorOccurred, this, &QtAudioDevice::failed);
}

bool QtAudioDevice::defaultOutputCheck() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtAudioDevice::open() {
    playing_ = false;
    // With no output, the file is marked broken so the next play fails at once.
    broken_ = !hasOutput();
    if (broken_) {
        qCWarning(lcAudio) << "no audio output for" << fileName_;
        return;
    }
    prepare();
    player_->setSource(QUrl::fromLocalFile(fileName_));
}

void QtAudioDevice::play() {
    playing_ = true;
    // A file that cannot be played fails at once; the music player decides what follows.
    if (broken_) {
        finish(false);
        return;
    }
    prepare();
    player_->play();
}

void QtAudioDevice::close() {
    const bool wasPlaying = playing_;
    // Flags are cleared before stopping, so an end-of-media report from the stop is not taken as a
    // finished song.
    playing_ = broken_ = false;
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
    // Closing a playing song completes it: "Next Song" moves on through this report.
    if (wasPlaying)
        finish();
}

void QtAudioDevice::setVolume(int percent) {
    // The slider follows the ear (a logarithmic scale), as volume sliders do.
    volume_ = static_cast<float>(QAudio::convertVolume(
        percent / double(kFullVolume), QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
    if (output_)
        output_->setVolume(volume_);
}

void QtAudioDevice::mediaStatusChanged(QMediaPlayer::MediaStatus status) {
    // Only a song being played reports its end; after close has cleared playing_, the player's own
    // end is ignored.
    if (status == QMediaPlayer::EndOfMedia && playing_)
        finish();
}

void QtAudioDevice::failed(QMediaPlayer::Error error, const QString& text) {
    qCWarning(lcAudio) << "cannot play" << fileName_ << error << text;
    // An error while playing ends the song as failed; before play, the file is marked broken so
    // play fails at once.
    if (playing_) {
        finish(false);
    } else {
        broken_ = true;
    }
}

void QtAudioDevice::finish(bool played) {
    playing_ = false;
    // completed is emitted at once, but onCompleted or onFailed, chosen by played, run later
    // through the scheduler, outside the media player's signal.
    emit completed();
    scheduler_.post([this, played] {
        const auto& report = played ? onCompleted : onFailed;
        if (report)
            report();
    });
}

}  // namespace zarnok
