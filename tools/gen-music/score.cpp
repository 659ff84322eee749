// SPDX-License-Identifier: GPL-3.0-or-later

#include "score.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace zarnok::music {

namespace {

// Indexed by letter minus 'A'. Each value is the number of semitones above the C of the same
// octave, so A and B sit above C rather than below it.
constexpr int kSemitonesFromC[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
// The octave-3 C under the rule MIDI = (octave + 1) × 12.
constexpr int kMidiOfC3 = 48;
// Allows for rounding in the sums of fractional beat values, such as three thirds of a beat.
constexpr double kBeatTolerance = 1e-6;

std::optional<int> semitoneOfLetter(QChar letter, QStringView accidental) {
    if (letter < QLatin1Char('A') || letter > QLatin1Char('G')) {
        return std::nullopt;
    }
    // A missing accidental compares unequal to both, so the shift is 0. "Cb" gives -1 and "B#"
    // gives 12, and callers handle these out-of-octave values.
    const int shift = accidental == u"#" ? 1 : accidental == u"b" ? -1 : 0;
    return kSemitonesFromC[letter.unicode() - 'A'] + shift;
}

}  // namespace

std::vector<int> Chord::tones() const {
    std::vector<int> tones = {rootMidi, rootMidi + (minor ? 3 : 4), rootMidi + 7};
    if (seventh) {
        tones.push_back(rootMidi + 10);
    }
    return tones;
}

std::optional<int> midiOfPitch(const QString& name) {
    // The octave is a single digit, optionally negative, so from -1 to 9.
    static const QRegularExpression pattern(QStringLiteral("^([A-G])(#|b)?(-?\\d)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const std::optional<int> semitone =
        semitoneOfLetter(match.captured(1).front(), match.capturedView(2));
    // The pattern admits only the letters A to G, so `semitone` is always set. "A4" gives 9 + 5 ×
    // 12 = 69, and "Cb4" gives -1 + 60 = 59, the B below.
    return *semitone + (match.captured(3).toInt() + 1) * 12;
}

std::optional<std::vector<ScoreNote>> parseMelody(const QString& text, int beatsPerBar,
                                                  QString* error) {
    std::vector<ScoreNote> notes;
    // Empty pieces are skipped, so a trailing "|" adds no empty bar.
    const QStringList bars = text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    double barStart = 0;
    for (qsizetype bar = 0; bar < bars.size(); ++bar) {
        double beat = barStart;
        for (const QString& token : bars[bar].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = token.split(QLatin1Char(':'));
            bool isNumber = false;
            // A token without exactly one ':' leaves isNumber false and is rejected below.
            const double beats = parts.size() == 2 ? parts[1].toDouble(&isNumber) : 0;
            // A rest is given MIDI number 0; it advances the beat but adds no note.
            const std::optional<int> midi = parts[0] == u"r" ? 0 : midiOfPitch(parts[0]);
            if (!isNumber || beats <= 0 || !midi) {
                *error = QStringLiteral("bar %1: cannot read \"%2\"").arg(bar + 1).arg(token);
                return std::nullopt;
            }
            if (*midi != 0) {
                notes.push_back({beat, beats, *midi});
            }
            beat += beats;
        }
        if (std::abs(beat - barStart - beatsPerBar) > kBeatTolerance) {
            *error = QStringLiteral("bar %1 holds %2 beats").arg(bar + 1).arg(beat - barStart);
            return std::nullopt;
        }
        // The next bar starts where this one actually ended, not at a whole number of bars.
        barStart = beat;
    }
    return notes;
}

std::optional<std::vector<Chord>> parseChords(const QString& text, QString* error) {
    static const QRegularExpression pattern(QStringLiteral("^([A-G])(#|b)?(m)?(7)?$"));
    std::vector<Chord> chords;
    for (const QString& name : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch()) {
            *error = QStringLiteral("cannot read the chord \"%1\"").arg(name);
            return std::nullopt;
        }
        const int semitone = *semitoneOfLetter(match.captured(1).front(), match.capturedView(2));
        // The addition of 12 wraps "Cb" from -1 to 11, so every root lands in 48 to 59. For
        // example, "Bb" gives 48 + 10 = 58.
        chords.push_back(
            {kMidiOfC3 + (semitone + 12) % 12, match.hasCaptured(3), match.hasCaptured(4)});
    }
    return chords;
}

double frequencyOf(double midi) {
    // Equal temperament anchored at MIDI 69 = 440 Hz. MIDI 81 gives 880 Hz and MIDI 57 gives 220
    // Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

}  // namespace zarnok::music
