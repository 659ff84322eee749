// SPDX-License-Identifier: GPL-3.0-or-later

#include "gif_writer.h"

#include <gif_lib.h>
#include <QFile>
#include <memory>

#include "palette.h"

namespace zarnok::animations {

namespace {

// Closes the handle on every early return of writeGif; the success path releases it and closes it
// itself to read the status.
struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using Gif = std::unique_ptr<GifFileType, GifCloser>;

// Frees the frame's colour map whenever putFrame returns, failed or not.
struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

constexpr int kColorResolution = 8;

// Output callback for EGifOpen: gathers the encoded bytes in the QByteArray given as user data and
// reports all of them written.
int appendTo(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// The NETSCAPE2.0 block: a loop count of 0 repeats for ever.
bool putLoopForever(GifFileType* gif) {
    // Passed as 11 bytes, so the string's terminating zero is left out; the loop sub-block is id 1
    // followed by a little-endian count of 0.
    static const GifByteType kName[] = "NETSCAPE2.0";
    static const GifByteType kLoop[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, kName) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, kLoop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const QImage& frame, int delayMs) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_BACKGROUND;  // the next frame starts from transparent
    // GIF delays are in hundredths of a second and the division truncates: 70 ms gives 7, 65 ms
    // gives 6.
    control.DelayTime = delayMs / 10;
    control.TransparentColor = kTransparentIndex;
    GifByteType extension[4];
    const std::size_t extensionSize = EGifGCBToExtension(&control, extension);

    const IndexedFrame indexed = indexedFrame(frame);
    std::vector<GifColorType> colors;
    for (QRgb color : indexed.palette) {
        colors.push_back(
            {GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))});
    }
    const std::unique_ptr<ColorMapObject, MapFreer> map(
        GifMakeMapObject(int(colors.size()), colors.data()));
    if (!map ||
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(extensionSize), extension) != GIF_OK ||
        EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, map.get()) != GIF_OK) {
        return false;
    }
    // Copied into a mutable buffer because EGifPutLine takes a non-const pointer; rows are read as
    // frame.width() indices apart.
    std::vector<GifPixelType> pixels(indexed.pixels.begin(), indexed.pixels.end());
    for (int y = 0; y < frame.height(); ++y) {
        if (EGifPutLine(gif, pixels.data() + std::size_t(y * frame.width()), frame.width()) !=
            GIF_OK) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool writeGif(const Animation& animation, const QString& path, QString* error) {
    int status = 0;
    QByteArray bytes;
    // The whole file is built in memory first, so a failure leaves nothing on disk.
    Gif gif(EGifOpen(&bytes, appendTo, &status));
    if (!gif || animation.frames.empty()) {
        *error = QStringLiteral("cannot start %1: %2").arg(path, GifErrorString(status));
        return false;
    }
    const QSize size = animation.frames.front().size();
    // Asks for GIF89, which the graphics control and application extensions need.
    EGifSetGifVersion(gif.get(), true);
    bool written = EGifPutScreenDesc(gif.get(), size.width(), size.height(), kColorResolution, 0,
                                     nullptr) == GIF_OK &&
                   (!animation.loops || putLoopForever(gif.get()));
    for (const QImage& frame : animation.frames) {
        // Once written is false, the && stops any further frame from being encoded; a frame of a
        // different size fails the write.
        written = written && frame.size() == size && putFrame(gif.get(), frame, animation.delayMs);
    }
    if (!written) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, GifErrorString(gif->Error));
        return false;
    }
    // EGifCloseFile frees the handle whatever it returns, so ownership is released first to keep
    // the deleter from closing it again.
    if (EGifCloseFile(gif.release(), &status) != GIF_OK) {
        *error = QStringLiteral("cannot finish %1: %2").arg(path, GifErrorString(status));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace zarnok::animations
