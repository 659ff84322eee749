// SPDX-License-Identifier: GPL-3.0-or-later

#include "arranger.h"

#include <QStringList>

namespace zarnok::music {

namespace {

// The same two seconds are added to the buffer length and then faded out by mixdown, so the tail
// carries the release and echoes of the final bar down to silence.
constexpr double kTailSeconds = 2.0;  // for the last note and the echoes to die away
// Scales every length the arranger passes to Synth::addNote; the voice's release is still added
// after it, so a note's sound can overlap the next one.
constexpr double kDetached = 0.92;    // notes end a little before the next begins
// One pan per chord tone, in the order Chord::tones returns them; the fourth entry is used only
// for a seventh.
constexpr double kPadPans[] = {-0.4, 0.0, 0.4, 0.2};

}  // namespace

std::optional<std::vector<qint16>> Arranger::perform(QString* error) {
    const std::optional<std::vector<ScoreNote>> notes =
        parseMelody(tune_.melody, tune_.beatsPerBar, error);
    // When the melody fails to parse, the chords are not parsed at all, so `error` keeps the
    // melody's message and the single check below covers both failures.
    const std::optional<std::vector<Chord>> chords =
        notes ? parseChords(tune_.chords, error) : std::nullopt;
    if (!chords) {
        return std::nullopt;
    }
    const int bars = int(chords->size());
    // The melody is split the same way parseMelody splits it, so empty pieces from a leading or
    // trailing bar line are not counted as bars.
    if (tune_.melody.split(QLatin1Char('|'), Qt::SkipEmptyParts).size() != bars) {
        *error = QStringLiteral("the melody and the chords differ in length");
        return std::nullopt;
    }
    // The bass has one symbol per eighth note and the drums one per sixteenth. For 4/4 that is 8
    // and 16 symbols, and for 3/4 it is 6 and 12.
    if (tune_.bass.size() != tune_.beatsPerBar * 2 || tune_.drums.size() != tune_.beatsPerBar * 4 ||
        tune_.fill.size() != tune_.beatsPerBar * 4) {
        *error = QStringLiteral("a bass or drum pattern does not fill one bar");
        return std::nullopt;
    }
    // For example, 16 bars of 4 beats at 112 beats per minute give 64 × 60 / 112 ≈ 34.3 seconds,
    // plus the tail.
    Synth synth(sampleRate_, secondsOf(bars * tune_.beatsPerBar) + kTailSeconds);
    // The delays are given in beats, so the echo follows the tempo. Three quarters of a beat at
    // 112 beats per minute is about 0.40 s, and one beat is about 0.54 s.
    synth.setEcho(secondsOf(0.75), secondsOf(1.0), 0.3, 0.25);
    playMelody(synth, *notes);
    for (int bar = 0; bar < bars; ++bar) {
        playChord(synth, (*chords)[std::size_t(bar)], bar);
        playBass(synth, (*chords)[std::size_t(bar)], bar);
        playDrums(synth, bar, bars);
    }
    return synth.mixdown(kTailSeconds);
}

void Arranger::playMelody(Synth& synth, const std::vector<ScoreNote>& notes) const {
    for (const ScoreNote& note : notes) {
        // A note on the first beat of its bar is accented. fmod gives an exact 0 for beat values
        // such as 0, 4 and 8.
        const bool downbeat = std::fmod(note.startBeat, tune_.beatsPerBar) == 0;
        // The melody is centred and sent to the melody bus, the only one that feeds the echo.
        synth.addNote(tune_.lead, secondsOf(note.startBeat), secondsOf(note.beats) * kDetached,
                      frequencyOf(note.midi), downbeat ? 1.0 : 0.85, 0.0, true);
    }
}

void Arranger::playChord(Synth& synth, const Chord& chord, int bar) const {
    const std::vector<int> tones = chord.tones();
    for (std::size_t i = 0; i < tones.size(); ++i) {
        // The chord is raised an octave above Chord's C3 range and held for the whole bar,
        // starting on the bar's first beat.
        synth.addNote(tune_.pad, secondsOf(bar * tune_.beatsPerBar),
                      secondsOf(tune_.beatsPerBar) * kDetached, frequencyOf(tones[i] + 12), 1.0,
                      kPadPans[i], false);
    }
}

void Arranger::playBass(Synth& synth, const Chord& chord, int bar) const {
    const QString& pattern = tune_.bass;
    for (int step = 0; step < pattern.size(); ++step) {
        const char symbol = pattern[step].toLatin1();
        // Any other symbol, such as '.' or '-', gives -1 and starts no note.
        const int offset = symbol == 'R'   ? 0
                           : symbol == '3' ? (chord.minor ? 3 : 4)
                           : symbol == '5' ? 7
                           : symbol == '8' ? 12
                                           : -1;
        if (offset < 0) {
            continue;
        }
        // Each following '-' extends the note by one eighth. With "R---5-", the root lasts 4 steps
        // (2 beats) and the fifth lasts 2 steps (1 beat).
        int steps = 1;
        while (step + steps < pattern.size() && pattern[step + steps] == QLatin1Char('-')) {
            ++steps;
        }
        // The bass sits an octave below the chord root, so in the C2 octave, and the bar's first
        // step is accented.
        synth.addNote(tune_.bassVoice, secondsOf(bar * tune_.beatsPerBar + step * 0.5),
                      secondsOf(steps * 0.5) * kDetached, frequencyOf(chord.rootMidi - 12 + offset),
                      step == 0 ? 1.0 : 0.85, 0.0, false);
    }
}

void Arranger::playDrums(Synth& synth, int bar, int bars) const {
    // The last bar only strikes its first beat, and the tune rings out.
    const bool last = bar == bars - 1;
    // Bar indexes 3, 7, 11 and so on play the fill, except when that bar is the last one.
    const QString& pattern = bar % 4 == 3 && !last ? tune_.fill : tune_.drums;
    for (int step = 0; step < (last ? 1 : pattern.size()); ++step) {
        const double start = secondsOf(bar * tune_.beatsPerBar + step * 0.25);
        // The first sixteenth of each beat is accented.
        const double velocity = step % 4 == 0 ? 1.0 : 0.8;
        const char symbol = pattern[step].toLatin1();
        if (symbol == 'K' || symbol == 'x') {
            synth.addDrum(Drum::Kick, start, velocity);
        }
        if (symbol == 'S') {
            synth.addDrum(Drum::Snare, start, velocity);
        }
        if (symbol == 'h' || symbol == 'x') {
            synth.addDrum(Drum::ClosedHat, start, velocity);
        }
        // On the last bar, its single step always also adds an open hi-hat to let the ending ring.
        if (symbol == 'o' || last) {
            synth.addDrum(Drum::OpenHat, start, velocity);
        }
    }
}

}  // namespace zarnok::music
