// SPDX-License-Identifier: GPL-3.0-or-later

// zarnok-gen-music FOLDER: synthesizes the default tunes and writes them as MP3 files into FOLDER,
// the game's Music folder.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include "arranger.h"
#include "mp3_encoder.h"
#include "tune.h"

Q_LOGGING_CATEGORY(lcGenMusic, "zarnok.tools.genmusic")

namespace {

// The same rate goes to both the arranger and the encoder, so the MP3 plays at the speed it was
// synthesized.
constexpr int kSampleRate = 44100;

bool writeTune(const zarnok::music::Tune& tune, const QDir& folder) {
    QString error;
    const std::optional<std::vector<qint16>> samples =
        zarnok::music::Arranger(tune, kSampleRate).perform(&error);
    if (!samples) {
        qCCritical(lcGenMusic) << tune.fileName << error;
        return false;
    }
    zarnok::Mp3Settings settings;
    settings.sampleRate = kSampleRate;
    // Only the sample rate is changed, so each tune is written as 128 kbps constant-bitrate joint
    // stereo with an Info frame.
    const std::optional<zarnok::Mp3Encoding> mp3 = zarnok::encodeMp3(*samples, settings);
    QFile file(folder.filePath(tune.fileName));
    // Evaluation order means the file is not opened when encoding failed. A short write also
    // counts as a failure.
    if (!mp3 || !file.open(QIODevice::WriteOnly) || file.write(mp3->bytes) != mp3->bytes.size()) {
        qCCritical(lcGenMusic) << "cannot write" << file.fileName();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The folder is created if needed; mkpath also succeeds when it already exists. Exit code 2
    // marks a usage or folder problem.
    if (arguments.size() != 2 || !QDir().mkpath(arguments[1])) {
        qCCritical(lcGenMusic) << "usage: zarnok-gen-music FOLDER";
        return 2;
    }
    const QDir folder(arguments[1]);
    // Writing stops at the first tune that fails, with exit code 1. Files already written stay in
    // the folder.
    for (const zarnok::music::Tune& tune : zarnok::music::defaultTunes()) {
        if (!writeTune(tune, folder)) {
            return 1;
        }
    }
    return 0;
}
