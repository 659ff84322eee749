// SPDX-License-Identifier: GPL-3.0-or-later

#include "synth.h"

#include <algorithm>
#include <cmath>

namespace zarnok::music {

namespace {

// Samples in one cycle of each voice's wave.
constexpr int kTableSize = 4096;
constexpr double kTwoPi = 2 * M_PI;
constexpr double kVibratoHz = 5.5;
constexpr double kPeak = 0.89;  // -1 dBFS

struct DrumSound {
    double seconds;
    double gain;
    double pan;
};

DrumSound soundOf(Drum drum) {
    switch (drum) {
        case Drum::Kick:
            return {0.35, 0.9, 0.0};
        case Drum::Snare:
            return {0.22, 0.45, -0.15};
        case Drum::ClosedHat:
            return {0.05, 0.16, 0.3};
        case Drum::OpenHat:
            return {0.3, 0.14, 0.3};
    }
    // Reached only for a value outside the four enumerators. The zero length then makes addDrum
    // add nothing.
    return {0, 0, 0};
}

}  // namespace

// The members are initialized in declaration order, so left_ is already sized when the other three
// buffers copy it. All four therefore hold sampleRate × seconds zeros.
Synth::Synth(int sampleRate, double seconds)
    : sampleRate_(sampleRate),
      left_(std::size_t(sampleRate * seconds), 0.0f),
      right_(left_),
      melodyLeft_(left_),
      melodyRight_(left_) {}

const std::vector<float>& Synth::wavetable(const Voice& voice) {
    // The table is keyed by the Voice's address, so the Voice must stay at the same place and
    // unchanged for the Synth's lifetime. A voice without harmonics gets an all-zero table, which
    // is still cached because the resize makes it non-empty.
    std::vector<float>& table = wavetables_[&voice];
    if (table.empty()) {
        table.resize(kTableSize + 1);  // one extra for interpolation past the end
        for (int i = 0; i <= kTableSize; ++i) {
            double value = 0;
            for (std::size_t h = 0; h < voice.harmonics.size(); ++h) {
                // At i = kTableSize, every sine is back to 0, so the extra entry repeats entry 0
                // and interpolation wraps without a step.
                value += voice.harmonics[h] * std::sin(kTwoPi * double(h + 1) * i / kTableSize);
            }
            table[std::size_t(i)] = float(value);
        }
    }
    return table;
}

double Synth::envelope(const Voice& voice, double t, double length) const {
    // Attack is a linear rise from 0 to 1, then a linear fall to the sustain level over the decay.
    // For example, with attack 0.04, t = 0.02 gives 0.5.
    const double held = t < voice.attack ? t / voice.attack
                        : t < voice.attack + voice.decay
                            ? 1 - (1 - voice.sustain) * (t - voice.attack) / voice.decay
                            : voice.sustain;
    if (t < length) {
        return held;
    }
    // After `length`, the level falls linearly to zero over the release, starting from the value
    // the held curve has at t. The result is clamped so it never goes negative.
    return std::max(0.0, held * (1 - (t - length) / voice.release));
}

void Synth::addNote(const Voice& voice, double start, double length, double frequency,
                    double velocity, double pan, bool melody) {
    const std::vector<float>& table = wavetable(voice);
    std::vector<float>& left = melody ? melodyLeft_ : left_;
    std::vector<float>& right = melody ? melodyRight_ : right_;
    const std::size_t first = std::size_t(start * sampleRate_);
    // The count includes the release tail; the loop condition below stops it at the end of the
    // buffer.
    const std::size_t count = std::size_t((length + voice.release) * sampleRate_);
    // Equal-power pan: pan 0 gives √0.5 ≈ 0.71 to each side, and pan -0.4 gives about 0.84 left
    // and 0.55 right.
    const double leftGain = voice.gain * velocity * std::sqrt((1 - pan) / 2);
    const double rightGain = voice.gain * velocity * std::sqrt((1 + pan) / 2);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < left.size(); ++i) {
        const double t = double(i) / sampleRate_;
        // The vibrato sets in over the first half second of a note, as a player's would.
        const double bend = voice.vibratoCents == 0 ? 1.0
                                                    : std::exp2(voice.vibratoCents / 1200 *
                                                                std::sin(kTwoPi * kVibratoHz * t) *
                                                                std::min(1.0, t * 2));
        // Phase is kept in cycles within [0, 1), so `index` stays below kTableSize and `index + 1`
        // is always in range. The vibrato bend is at most 2^(cents / 1200); 12 cents gives about
        // 1.007.
        phase = std::fmod(phase + frequency * bend / sampleRate_, 1.0);
        const double position = phase * kTableSize;
        const std::size_t index = std::size_t(position);
        const double fraction = position - double(index);
        const double wave = table[index] + (table[index + 1] - table[index]) * fraction;
        const double level = wave * envelope(voice, t, length);
        left[first + i] += float(level * leftGain);
        right[first + i] += float(level * rightGain);
    }
}

float Synth::noise() {
    // Xorshift with shifts 13, 17 and 5. A non-zero state never becomes zero, and the state
    // carries over between drum hits, so each hit differs while the output still depends only on
    // the call order.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // Maps the 32-bit state onto [-1, 1].
    return float(noiseState_) / float(0xFFFFFFFFu) * 2 - 1;
}

void Synth::addDrum(Drum drum, double start, double velocity) {
    const DrumSound sound = soundOf(drum);
    const std::size_t first = std::size_t(start * sampleRate_);
    const std::size_t count = std::size_t(sound.seconds * sampleRate_);
    double phase = 0;
    float previousNoise = 0;
    // Drums are written only to the main buffers, so they get no echo.
    for (std::size_t i = 0; i < count && first + i < left_.size(); ++i) {
        const double t = double(i) / sampleRate_;
        double value = 0;
        if (drum == Drum::Kick) {
            // The kick's pitch falls from 140 Hz at the start toward 45 Hz, while its level decays
            // separately.
            phase += (45 + 95 * std::exp(-t * 35)) / sampleRate_;
            value = std::sin(kTwoPi * phase) * std::exp(-t * 9);
        } else if (drum == Drum::Snare) {
            phase += 185.0 / sampleRate_;
            value = noise() * std::exp(-t * 22) * 0.7 +
                    std::sin(kTwoPi * phase) * std::exp(-t * 30) * 0.5;
        } else {
            // The difference of two noise samples keeps only the hiss of a cymbal.
            const float fresh = noise();
            // The closed hat decays much faster than the open one: rate 90 against 14.
            value = (fresh - previousNoise) * std::exp(-t * (drum == Drum::ClosedHat ? 90 : 14));
            previousNoise = fresh;
        }
        const double level = value * sound.gain * velocity;
        left_[first + i] += float(level * std::sqrt((1 - sound.pan) / 2));
        right_[first + i] += float(level * std::sqrt((1 + sound.pan) / 2));
    }
}

// Both delays are in seconds; mixdown applies them.
void Synth::setEcho(double leftDelay, double rightDelay, double feedback, double level) {
    echoLeft_ = leftDelay;
    echoRight_ = rightDelay;
    echoFeedback_ = feedback;
    echoLevel_ = level;
}

void Synth::addEchoes(std::vector<float>& left, std::vector<float>& right) const {
    // Each side repeats the melody after its own delay, so the echoes bounce from side to side.
    const std::size_t leftDelay = std::size_t(echoLeft_ * sampleRate_);
    const std::size_t rightDelay = std::size_t(echoRight_ * sampleRate_);
    std::vector<float> leftEcho(left.size(), 0.0f), rightEcho(right.size(), 0.0f);
    for (std::size_t i = 0; i < left.size(); ++i) {
        // A delay of 0 turns that side's echo off. Each echo also feeds back a share of its own
        // earlier output, so every repeat is `echoFeedback_` times quieter than the one before.
        if (leftDelay > 0 && i >= leftDelay) {
            // The left echo takes the right melody and vice versa. At 112 beats per minute and
            // 44100 Hz, a 0.75-beat delay is 17718 samples.
            leftEcho[i] =
                float(melodyRight_[i - leftDelay] + leftEcho[i - leftDelay] * echoFeedback_);
        }
        if (rightDelay > 0 && i >= rightDelay) {
            rightEcho[i] =
                float(melodyLeft_[i - rightDelay] + rightEcho[i - rightDelay] * echoFeedback_);
        }
        left[i] += float(leftEcho[i] * echoLevel_);
        right[i] += float(rightEcho[i] * echoLevel_);
    }
}

std::vector<qint16> Synth::mixdown(double fadeOut) const {
    std::vector<float> left(left_), right(right_);
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] += melodyLeft_[i];
        right[i] += melodyRight_[i];
    }
    addEchoes(left, right);
    // Starting above zero keeps a silent mix from dividing by zero.
    float peak = 1e-6f;
    for (std::size_t i = 0; i < left.size(); ++i) {
        peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    }
    const std::size_t fadeStart =
        left.size() - std::min(left.size(), std::size_t(fadeOut * sampleRate_));
    std::vector<qint16> samples;
    samples.reserve(left.size() * 2);
    for (std::size_t i = 0; i < left.size(); ++i) {
        const double fade =
            i < fadeStart ? 1.0 : double(left.size() - i) / double(left.size() - fadeStart);
        // The loudest sample of the whole mix maps to 0.89 × 32767 ≈ 29163, before the fade is
        // applied.
        const double scale = kPeak / peak * fade * 32767;
        samples.push_back(qint16(std::lround(left[i] * scale)));
        samples.push_back(qint16(std::lround(right[i] * scale)));
    }
    return samples;
}

}  // namespace zarnok::music
