// SPDX-License-Identifier: GPL-3.0-or-later

// A small synthesizer: wavetable voices with an envelope and vibrato, three drums made of noise and
// falling sine, an echo on the melody, and a stereo mix down to 16-bit samples.
#pragma once

#include <QtGlobal>
#include <map>
#include <vector>

namespace zarnok::music {

struct Voice {
    std::vector<double> harmonics;  // amplitude of each partial, the fundamental first
    double attack = 0.01;           // seconds
    double decay = 0.1;
    double sustain = 0.7;  // level held after the decay
    double release = 0.1;
    double vibratoCents = 0;
    double gain = 0.3;
};

enum class Drum { Kick, Snare, ClosedHat, OpenHat };

class Synth {
public:
    Synth(int sampleRate, double seconds);

    // `pan` from -1 (left) to 1 (right); notes on the melody bus pass through the echo.
    void addNote(const Voice& voice, double start, double length, double frequency, double velocity,
                 double pan, bool melody);
    void addDrum(Drum drum, double start, double velocity);
    void setEcho(double leftDelay, double rightDelay, double feedback, double level);

    // Interleaved stereo, peaks at -1 dBFS, faded out over the last `fadeOut` seconds.
    std::vector<qint16> mixdown(double fadeOut) const;

private:
    // One cycle of the voice's wave, made once per voice.
    const std::vector<float>& wavetable(const Voice& voice);
    double envelope(const Voice& voice, double t, double length) const;
    void addEchoes(std::vector<float>& left, std::vector<float>& right) const;
    float noise();

    int sampleRate_;
    std::vector<float> left_, right_;  // drums, bass and chords
    std::vector<float> melodyLeft_, melodyRight_;
    double echoLeft_ = 0, echoRight_ = 0, echoFeedback_ = 0, echoLevel_ = 0;
    quint32 noiseState_ = 0x2545F491u;
    std::map<const Voice*, std::vector<float>> wavetables_;
};

}  // namespace zarnok::music
