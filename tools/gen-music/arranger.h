// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a written tune on the synthesizer: the melody on the lead voice, each bar's chord held on
// the pad, the bass and drum patterns repeated under it.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "score.h"
#include "synth.h"
#include "tune.h"

namespace zarnok::music {

class Arranger {
public:
    Arranger(const Tune& tune, int sampleRate) : tune_(tune), sampleRate_(sampleRate) {}

    // Interleaved stereo 16-bit samples; nothing, and `error` says why, for a tune that is
    // wrongly written.
    std::optional<std::vector<qint16>> perform(QString* error);

private:
    double secondsOf(double beats) const { return beats * 60 / tune_.beatsPerMinute; }
    void playMelody(Synth& synth, const std::vector<ScoreNote>& notes) const;
    void playChord(Synth& synth, const Chord& chord, int bar) const;
    void playBass(Synth& synth, const Chord& chord, int bar) const;
    void playDrums(Synth& synth, int bar, int bars) const;

    const Tune& tune_;
    int sampleRate_;
};

}  // namespace zarnok::music
