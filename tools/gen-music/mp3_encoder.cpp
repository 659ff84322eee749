// SPDX-License-Identifier: GPL-3.0-or-later

#include "mp3_encoder.h"

#include <lame/lame.h>
#include <memory>

namespace zarnok {

namespace {

// Used as the unique_ptr deleter, so lame_close runs on every return path below.
struct LameCloser {
    void operator()(lame_global_flags* lame) const { lame_close(lame); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

bool configure(lame_global_flags* lame, const Mp3Settings& settings) {
    lame_set_in_samplerate(lame, settings.sampleRate);
    lame_set_out_samplerate(lame, settings.sampleRate);
    lame_set_num_channels(lame, settings.channels);
    // Two channels are always encoded as joint stereo.
    lame_set_mode(lame, settings.channels == 1 ? MONO : JOINT_STEREO);
    if (settings.variableBitrate) {
        lame_set_VBR(lame, vbr_default);
    } else {
        lame_set_VBR(lame, vbr_off);
        lame_set_brate(lame, settings.bitrateKbps);
    }
    lame_set_quality(lame, settings.quality);
    lame_set_bWriteVbrTag(lame, settings.infoTag ? 1 : 0);
    // No ID3 tag is written, so the output holds only MPEG frames.
    lame_set_write_id3tag_automatic(lame, 0);
    // LAME validates the whole configuration here; a negative result means it rejected the
    // settings.
    return lame_init_params(lame) >= 0;
}

}  // namespace

std::optional<Mp3Encoding> encodeMp3(const std::vector<qint16>& samples,
                                     const Mp3Settings& settings) {
    // The channel count is checked before LAME is configured, since everything below relies on it
    // being 1 or 2.
    const Lame lame(lame_init());
    if (!lame || settings.channels < 1 || settings.channels > 2 ||
        !configure(lame.get(), settings)) {
        return std::nullopt;
    }
    // Frames are counted per channel. For example, 88200 stereo samples are 44100 frames.
    const int frames = int(samples.size()) / settings.channels;
    // LAME's own bound for its output buffer.
    QByteArray out(qsizetype(frames) * 5 / 4 + 7200, Qt::Uninitialized);
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    std::vector<qint16> pcm(samples);  // LAME takes the interleaved samples unconst
    // For mono, the same buffer is passed as both the left and the right input.
    const int encoded = settings.channels == 2
                            ? lame_encode_buffer_interleaved(lame.get(), pcm.data(), frames, buffer,
                                                             int(out.size()))
                            : lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), frames, buffer,
                                                 int(out.size()));
    if (encoded < 0) {
        return std::nullopt;
    }
    // The flush writes the frames LAME still holds, directly after the bytes already encoded.
    const int flushed = lame_encode_flush(lame.get(), buffer + encoded, int(out.size()) - encoded);
    if (flushed < 0) {
        return std::nullopt;
    }
    // The buffer is cut down from its worst-case size to the bytes actually produced.
    out.resize(encoded + flushed);
    // LAME left an empty frame at the start for the tag, known only now; it leaves none when the
    // frames are too small to hold one.
    const std::size_t tagSize = lame_get_lametag_frame(
        lame.get(), reinterpret_cast<unsigned char*>(out.data()), std::size_t(out.size()));
    // A returned size larger than the buffer is treated as a failure to place the tag.
    if (tagSize > std::size_t(out.size())) {
        return std::nullopt;
    }
    // The frame count and frame size are read back from LAME once encoding is finished.
    return Mp3Encoding{out, lame_get_frameNum(lame.get()), lame_get_framesize(lame.get())};
}

}  // namespace zarnok
