// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/virtual_audio_device.h"

#include "engine/virtual_scheduler.h"

namespace zarnok {

VirtualAudioDevice::VirtualAudioDevice(VirtualScheduler& scheduler,
                                       std::function<qint64(const QString&)> songLengthMs)
    : scheduler_(scheduler), songLengthMs_(std::move(songLengthMs)) {}

void VirtualAudioDevice::open() {
    open_ = true;
    // A new song number makes any end still queued for the previous opening stale.
    ++song_;
}

void VirtualAudioDevice::play() {
    // Playing is ignored until opened and while already playing.
    if (!open_ || playing_) {
        return;
    }
    if (failing_) {
        // Failure arrives as a queued event, like a real device's, and playing_ stays false.
        scheduler_.post([this] {
            if (onFailed)
                onFailed();
        });
        return;
    }
    playing_ = true;
    const quint64 song = song_;
    auto ended = [this, song] {
        // After a close or a reopen, song_ differs and this end does nothing.
        if (song == song_ && playing_) {
            playing_ = false;
            if (onCompleted)
                onCompleted();
        }
    };
    // Queued as background, so the song's end keeps no duel waiting and an idle jump carries it
    // along.
    scheduler_.postAfter(songLengthMs_(fileName_), ended, true);
}

void VirtualAudioDevice::close() {
    const bool wasPlaying = playing_;
    open_ = playing_ = false;
    ++song_;
    // Closing a playing song completes it: the player moves on to the next one.
    if (wasPlaying) {
        scheduler_.post([this] {
            if (onCompleted)
                onCompleted();
        });
    }
}

}  // namespace zarnok
