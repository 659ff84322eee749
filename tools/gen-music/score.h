// SPDX-License-Identifier: GPL-3.0-or-later

// The notation our tunes are written in. A melody is a list of "pitch:beats" tokens ("A4:1",
// "C#5:0.5", "Bb3:2", "r:1" for a rest) with "|" between bars; a chord line names one chord a bar
// ("Am", "F", "E7", "Bb"). Bars are checked against the metre, so a slip in a tune fails the build.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace zarnok::music {

struct ScoreNote {
    double startBeat = 0;
    double beats = 0;
    int midi = 0;  // 69 is the A at 440 Hz
};

struct Chord {
    int rootMidi = 0;  // in the octave from C3
    bool minor = false;
    bool seventh = false;

    std::vector<int> tones() const;  // root, third, fifth and perhaps the seventh, from the root
};

// Pitch names like "C4", "F#3", "Bb5"; nothing for anything else.
std::optional<int> midiOfPitch(const QString& name);

// Rests leave gaps between notes. `error` names the bar or token that is wrong.
std::optional<std::vector<ScoreNote>> parseMelody(const QString& text, int beatsPerBar,
                                                  QString* error);
std::optional<std::vector<Chord>> parseChords(const QString& text, QString* error);

double frequencyOf(double midi);

}  // namespace zarnok::music
