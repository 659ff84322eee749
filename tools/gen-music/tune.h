// SPDX-License-Identifier: GPL-3.0-or-later

// One of our tunes, written down: its tempo and metre, the melody and chords in the notation of
// score.h, and the patterns the bass and the drums repeat.
#pragma once

#include <QString>
#include <vector>

#include "synth.h"

namespace zarnok::music {

struct Tune {
    QString fileName;
    double beatsPerMinute = 120;
    int beatsPerBar = 4;
    QString melody;
    QString chords;  // one a bar
    // Eighth notes over one bar: 'R' the chord's root, '3' its third, '5' its fifth, '8' the root
    // an octave up, '-' holds the note before, '.' rests.
    QString bass;
    // Sixteenth notes over one bar: 'K' kick, 'S' snare, 'h' closed and 'o' open hi-hat, 'x'
    // kick and hi-hat together, '.' nothing. Every fourth bar plays the fill instead.
    QString drums;
    QString fill;
    Voice lead;
    Voice pad;
    Voice bassVoice;
};

std::vector<Tune> defaultTunes();

}  // namespace zarnok::music
