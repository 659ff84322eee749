// SPDX-License-Identifier: GPL-3.0-or-later

// The three tunes of the default music folder: a march, a waltz and a jig, composed for the game.
#include "tune.h"

namespace zarnok::music {

namespace {

Tune duelistsMarch() {
    Tune tune;
    tune.fileName = QStringLiteral("duelists_march.mp3");
    tune.beatsPerMinute = 112;
    tune.beatsPerBar = 4;
    tune.melody = QStringLiteral(
        "A4:1 C5:0.5 E5:0.5 A5:1.5 G5:0.5 | E5:1 D5:0.5 C5:0.5 B4:1 A4:1 |"
        "F4:1 A4:0.5 C5:0.5 F5:1.5 E5:0.5 | D5:1 B4:1 G4:1 B4:1 |"
        "A4:1 C5:0.5 E5:0.5 A5:1.5 B5:0.5 | C6:1 B5:0.5 A5:0.5 G5:1 E5:1 |"
        "F5:1.5 E5:0.5 D5:1 A4:1 | G#4:2 B4:1 E5:1 |"
        "A5:1.5 G5:0.5 F5:1 C5:1 | B4:1.5 C5:0.5 D5:1 G5:1 |"
        "E5:1 G5:1 B5:1 G5:1 | A5:3 r:1 |"
        "F5:1 E5:1 D5:1 F5:1 | E5:1.5 D5:0.5 C5:1 B4:1 |"
        "A4:1 E5:1 C5:1 B4:0.5 G#4:0.5 | A4:4");
    // Sixteen chords, one for each of the sixteen melody bars, as perform requires.
    tune.chords = QStringLiteral("Am Am F G Am Am Dm E F G Em Am Dm E7 Am Am");
    // Eight eighth notes fill a 4/4 bar.
    tune.bass = QStringLiteral("R.R.5.8.");
    // Sixteen sixteenth notes fill a 4/4 bar.
    tune.drums = QStringLiteral("K.h.S.h.K.K.S.h.");
    tune.fill = QStringLiteral("K.h.S.h.S.SSK.SS");
    // The fields are in Voice's order: harmonics, then attack, decay, sustain and release, then
    // vibrato in cents and gain.
    tune.lead = {{1, 0.7, 0.5, 0.35, 0.25, 0.18, 0.12, 0.08}, 0.04, 0.2, 0.75, 0.15, 12, 0.28};
    tune.pad = {{1, 0.5, 0.33, 0.25, 0.2, 0.16}, 0.3, 0.5, 0.6, 0.6, 0, 0.07};
    tune.bassVoice = {{1, 0.45, 0.15}, 0.01, 0.15, 0.6, 0.08, 0, 0.35};
    return tune;
}

Tune emberWaltz() {
    Tune tune;
    tune.fileName = QStringLiteral("ember_waltz.mp3");
    tune.beatsPerMinute = 138;
    // In 3/4, the bass pattern needs six symbols and each drum pattern needs twelve.
    tune.beatsPerBar = 3;
    tune.melody = QStringLiteral(
        "D5:2 F5:1 | A5:2 F5:1 | G5:1.5 A5:0.5 Bb5:1 | A5:2 G5:1 |"
        "E5:2 G5:1 | C6:2 Bb5:1 | A5:1 G5:1 F5:1 | E5:2 C#5:1 |"
        "D5:2 F5:1 | A5:2 D6:1 | D6:1.5 C6:0.5 Bb5:1 | G5:2 Bb5:1 |"
        "F5:2 D5:1 | E5:1 G5:1 C6:1 | A5:2 F5:1 | E5:3 |"
        "Bb5:1 A5:1 G5:1 | G5:1 F5:1 E5:1 | F5:1.5 G5:0.5 A5:1 | D5:3 |"
        "G5:1 Bb5:1 D6:1 | C#6:1.5 Bb5:0.5 A5:1 | D6:3 | D5:2 r:1");
    // Twenty-four chords for the twenty-four melody bars.
    tune.chords = QStringLiteral("Dm Dm Gm Gm C C F A Dm Dm Gm Gm Bb C Dm A Gm C F Dm Gm A7 Dm Dm");
    // The root is held for two beats, then the fifth is played for one.
    tune.bass = QStringLiteral("R---5-");
    tune.drums = QStringLiteral("K...h...h...");
    tune.fill = QStringLiteral("K...S.S.SSSS");
    tune.lead = {{1, 0.25, 0.08, 0.04}, 0.06, 0.3, 0.8, 0.25, 18, 0.3};
    // This pad is the only one here with vibrato; the other two tunes give their pads 0.
    tune.pad = {{1, 0.6, 0.4, 0.3, 0.22, 0.16, 0.12}, 0.4, 0.6, 0.7, 0.8, 6, 0.06};
    tune.bassVoice = {{1, 0.3}, 0.02, 0.3, 0.5, 0.15, 0, 0.38};
    return tune;
}

Tune merryCasketJig() {
    Tune tune;
    tune.fileName = QStringLiteral("merry_casket_jig.mp3");
    tune.beatsPerMinute = 132;
    tune.beatsPerBar = 4;
    tune.melody = QStringLiteral(
        "E5:0.5 G5:0.5 C6:1 G5:0.5 E5:0.5 C5:1 | D5:0.5 E5:0.5 F5:0.5 E5:0.5 D5:1 G4:1 |"
        "A4:0.5 C5:0.5 F5:1 E5:0.5 D5:0.5 C5:1 | B4:0.5 D5:0.5 G5:1 F5:1 D5:1 |"
        "E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 G5:1 | A5:1 E5:0.5 C5:0.5 A4:1 C5:1 |"
        "F5:0.5 G5:0.5 A5:1 G5:0.5 F5:0.5 E5:1 | D5:2 G5:1 r:1 |"
        "A5:1.5 G5:0.5 F5:1 A5:1 | G5:1.5 F5:0.5 D5:1 B4:1 |"
        "E5:0.5 G5:0.5 B5:1 G5:0.5 E5:0.5 B4:1 | C5:0.5 E5:0.5 A5:1 G5:1 E5:1 |"
        "F5:1 A5:1 C6:1 A5:1 | B5:1 G5:1 D5:1 F5:1 |"
        "E5:0.5 D5:0.5 C5:0.5 D5:0.5 E5:1 G5:1 | C6:2 r:2");
    tune.chords = QStringLiteral("C C F G C Am F G F G Em Am F G7 C C");
    tune.bass = QStringLiteral("R.5.8.5.");
    tune.drums = QStringLiteral("K.hhS.h.K.hhS.ho");
    tune.fill = QStringLiteral("K.h.S.h.S.SSSSSS");
    // Only odd partials are used, at about 1/3, 1/5, 1/7 and 1/9, which gives a square-like wave.
    tune.lead = {{1, 0, 0.33, 0, 0.2, 0, 0.14, 0, 0.11}, 0.005, 0.12, 0.5, 0.08, 0, 0.22};
    tune.pad = {{1, 0.4, 0.2}, 0.02, 0.4, 0.3, 0.3, 0, 0.07};
    tune.bassVoice = {{1, 0.5, 0.3, 0.2}, 0.005, 0.12, 0.5, 0.05, 0, 0.3};
    return tune;
}

}  // namespace

std::vector<Tune> defaultTunes() {
    // main writes the files in this order and stops at the first one that fails.
    return {duelistsMarch(), emberWaltz(), merryCasketJig()};
}

}  // namespace zarnok::music
