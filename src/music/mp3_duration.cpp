// SPDX-License-Identifier: GPL-3.0-or-later

#include "mp3_duration.h"

#include <QFile>
#include <QtEndian>
#include <cmath>

namespace zarnok {

namespace {

struct FrameHeader {
    int sampleRate = 0;
    int samplesPerFrame = 0;
    int bytes = 0;
    int sideInfoBytes = 0;  // between the header and a Xing/Info tag
};

// Index 0 is the free format and 15 is forbidden: neither has a frame length to go by.
constexpr int kKbpsMpeg1[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kKbpsMpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr int kRatesMpeg1[3] = {44100, 48000, 32000};  // halved for MPEG-2, quartered for 2.5
// The version bits: 0 is MPEG-2.5, 1 is reserved, 2 is MPEG-2 and 3 MPEG-1.
constexpr int kVersionReserved = 1, kVersion2 = 2, kVersion1 = 3;
constexpr int kLayer3 = 1;
constexpr int kMonoMode = 3;
constexpr int kHeaderBytes = 4;
constexpr int kId3HeaderBytes = 10;
constexpr int kId3FooterFlag = 0x10;
constexpr quint32 kXingHasFrames = 0x01;
// MPEG-2 at 8 kbit/s and 24 kHz; a tag claiming more frames than this leaves room for is wrong.
constexpr qint64 kSmallestFrameBytes = 24;

std::optional<FrameHeader> frameHeaderAt(QByteArrayView data, qsizetype at) {
    if (at < 0 || at + kHeaderBytes > data.size()) {
        return std::nullopt;
    }
    const auto byte = [&](int i) { return int(quint8(data[at + i])); };
    const int version = (byte(1) >> 3) & 3;
    const int layer = (byte(1) >> 1) & 3;
    const int bitrateIndex = byte(2) >> 4;
    const int rateIndex = (byte(2) >> 2) & 3;
    if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0 || version == kVersionReserved ||
        layer != kLayer3 || kKbpsMpeg1[bitrateIndex] == 0 || rateIndex == 3) {
        return std::nullopt;
    }
    const bool mpeg1 = version == kVersion1;
    const bool mono = (byte(3) >> 6) == kMonoMode;
    FrameHeader header;
    header.sampleRate = kRatesMpeg1[rateIndex] >> (mpeg1 ? 0 : version == kVersion2 ? 1 : 2);
    header.samplesPerFrame = mpeg1 ? 1152 : 576;
    const int bitrate = (mpeg1 ? kKbpsMpeg1 : kKbpsMpeg2)[bitrateIndex] * 1000;
    const int padding = (byte(2) >> 1) & 1;
    header.bytes = header.samplesPerFrame / 8 * bitrate / header.sampleRate + padding;
    header.sideInfoBytes = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return header;
}

// Where the audio starts: after any ID3v2 tags.
qsizetype afterId3v2Tags(QByteArrayView data) {
    qsizetype at = 0;
    while (at + kId3HeaderBytes <= data.size() && data.sliced(at).startsWith("ID3")) {
        qsizetype size = 0;
        for (int i = 6; i < kId3HeaderBytes; ++i) {
            const int part = quint8(data[at + i]);
            if (part >= 0x80) {
                return at;  // not a tag after all: its size must be "synchsafe"
            }
            size = (size << 7) | part;
        }
        const bool footer = quint8(data[at + 5]) & kId3FooterFlag;
        at += kId3HeaderBytes + size + (footer ? kId3HeaderBytes : 0);
    }
    return at;
}

bool hasInfoTag(QByteArrayView data, qsizetype at, const FrameHeader& header) {
    const qsizetype tag = at + kHeaderBytes + header.sideInfoBytes;
    return tag + 4 <= data.size() && (data.sliced(tag, 4) == QByteArrayView("Xing") ||
                                      data.sliced(tag, 4) == QByteArrayView("Info"));
}

std::optional<qint64> infoTagFrames(QByteArrayView data, qsizetype at, const FrameHeader& header) {
    const qsizetype tag = at + kHeaderBytes + header.sideInfoBytes;
    if (tag + 12 > data.size()) {
        return std::nullopt;
    }
    const quint32 flags = qFromBigEndian<quint32>(data.data() + tag + 4);
    const qint64 frames = qFromBigEndian<quint32>(data.data() + tag + 8);
    if (!(flags & kXingHasFrames) || frames == 0 ||
        frames * kSmallestFrameBytes > data.size() - at) {
        return std::nullopt;
    }
    return frames;
}

// A frame header is believed when a Xing/Info tag or another frame follows it, or the file ends
// where it does; a lone 0xFFE sync in other data is not.
std::optional<qsizetype> firstFrame(QByteArrayView data) {
    for (qsizetype at = afterId3v2Tags(data); at + kHeaderBytes <= data.size(); ++at) {
        const std::optional<FrameHeader> header = frameHeaderAt(data, at);
        if (header && (hasInfoTag(data, at, *header) || at + header->bytes == data.size() ||
                       frameHeaderAt(data, at + header->bytes))) {
            return at;
        }
    }
    return std::nullopt;
}

std::optional<qint64> walkedMs(QByteArrayView data, qsizetype at) {
    double seconds = 0;
    bool any = false;
    while (const std::optional<FrameHeader> header = frameHeaderAt(data, at)) {
        if (at + header->bytes > data.size()) {
            break;  // a frame cut short does not play
        }
        seconds += double(header->samplesPerFrame) / header->sampleRate;
        at += header->bytes;
        any = true;
    }
    return any ? std::optional<qint64>(std::llround(seconds * 1000)) : std::nullopt;
}

}  // namespace

std::optional<qint64> mp3DurationMs(QByteArrayView data) {
    const std::optional<qsizetype> first = firstFrame(data);
    if (!first) {
        return std::nullopt;
    }
    const FrameHeader header = *frameHeaderAt(data, *first);
    if (!hasInfoTag(data, *first, header)) {
        return walkedMs(data, *first);
    }
    if (const std::optional<qint64> frames = infoTagFrames(data, *first, header)) {
        return std::llround(double(*frames) * header.samplesPerFrame * 1000 / header.sampleRate);
    }
    return walkedMs(data, *first + header.bytes);  // the tag's own frame is silent
}

std::optional<qint64> mp3FileDurationMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    if (const uchar* mapped = file.map(0, file.size())) {
        return mp3DurationMs(QByteArrayView(mapped, file.size()));
    }
    const QByteArray data = file.readAll();
    return mp3DurationMs(QByteArrayView(data));
}

}  // namespace zarnok
