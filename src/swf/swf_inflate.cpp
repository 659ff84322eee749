// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_inflate.h"

#include <zlib.h>
#include <algorithm>

namespace zarnok {

namespace {

// Each pass grows the output by at most this much, so memory follows what the stream really
// yields. A header that declares 32 MiB ahead of a tiny stream costs one 64 KiB step before the
// stream ends or fails.
constexpr qsizetype kChunk = 64 * 1024;

}  // namespace

std::optional<QByteArray> inflateSwfBody(QByteArrayView compressed, qsizetype size) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    // The input length is clamped to the range of uInt. Bytes past that point are never fed to
    // inflate.
    stream.avail_in = uInt(std::min<qsizetype>(compressed.size(), UINT_MAX));
    QByteArray body;
    int status = Z_OK;
    // The loop stops on Z_STREAM_END, on any zlib error, or once `size` bytes are out.
    while (status == Z_OK && body.size() < size) {
        const qsizetype done = body.size();
        body.resize(std::min(size, done + kChunk));
        stream.next_out = reinterpret_cast<Bytef*>(body.data() + done);
        stream.avail_out = uInt(body.size() - done);
        status = inflate(&stream, Z_NO_FLUSH);
        // Shrinks the buffer by the part inflate left unwritten, so body.size() counts only the
        // bytes it produced.
        body.resize(body.size() - qsizetype(stream.avail_out));
    }
    if (status == Z_OK) {
        // The stream must end here: its checksum is read and checked only at its end.
        char spare = 0;
        // If inflate writes anything into this one spare byte, the stream held more than `size`
        // bytes, and that counts as a data error.
        stream.next_out = reinterpret_cast<Bytef*>(&spare);
        stream.avail_out = 1;
        status = inflate(&stream, Z_FINISH);
        status = status == Z_STREAM_END && stream.avail_out == 1 ? Z_STREAM_END : Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    // A stream that ended before `size` bytes still fails here, even with a good checksum.
    if (status != Z_STREAM_END || body.size() < size) {
        return std::nullopt;
    }
    return body;
}

}  // namespace zarnok
