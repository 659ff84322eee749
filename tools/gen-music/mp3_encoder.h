// SPDX-License-Identifier: GPL-3.0-or-later

// Encodes 16-bit PCM to MP3 with LAME, in memory. The music generator uses it, and so do the tests
// of the MP3 duration reader, which need files of every MPEG version with known frame counts.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

namespace zarnok {

struct Mp3Settings {
    int sampleRate = 44100;  // also picks the MPEG version: 32 kHz and up is MPEG-1
    int channels = 2;
    int bitrateKbps = 128;  // constant bit rate, unless variableBitrate
    bool variableBitrate = false;
    bool infoTag = true;  // the leading Xing/Info frame that holds the frame count
    int quality = 7;      // LAME's scale: 0 is best and slowest, 9 fastest
};

struct Mp3Encoding {
    QByteArray bytes;
    int audioFrames = 0;  // not counting the Xing/Info frame
    int samplesPerFrame = 0;
};

// `samples` interleaves the channels; nothing when LAME refuses the settings.
std::optional<Mp3Encoding> encodeMp3(const std::vector<qint16>& samples,
                                     const Mp3Settings& settings);

}  // namespace zarnok
