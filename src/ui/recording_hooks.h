// SPDX-License-Identifier: GPL-3.0-or-later

// What the menu's "Record…", "Stop Recording" and "Replay…" entries run, and what the mark on
// the mat asks. The recorder of duels sets them; an entry whose function is not set stays
// disabled.
#pragma once

#include <functional>

namespace zarnok {

struct RecordingHooks {
    std::function<void()> recordDuel;  // records the player's inputs into a file of his choice
    std::function<void()> replayDuel;  // plays a recorded file back in the window
    std::function<void()> stopRecording;
    std::function<bool()> isRecording;
    // While it answers true, the replay entry reads "Stop Replay" (and replayDuel stops it).
    std::function<bool()> isReplaying;
};

}  // namespace zarnok
