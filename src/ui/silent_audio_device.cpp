/*
 * Plays nothing and keeps only whether a song is playing, so that closing a playing song posts
 * onCompleted through the scheduler.
 */
#include "ui/silent_audio_device.h"

#include "engine/scheduler.h"

namespace zarnok {

void SilentAudioDevice::close() {
    if (!playing_)
        return;
    playing_ = false;
    if (onCompleted)
        scheduler_.post(onCompleted);
}

}  // namespace zarnok
