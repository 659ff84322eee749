// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the movie player's fuzz entry point over damaged movies on every build: each sample movie
// cut short at every length, and with every byte set to 0x00, to 0xFF and with its top bit
// flipped. With "--write-seeds DIR" it writes the undamaged samples as a seed corpus for libFuzzer.
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdint>
#include <vector>

#include "swf_samples.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using zarnok::SwfWriter;

std::vector<QByteArray> seeds() {
    std::vector<QByteArray> movies;
    for (const auto compression : {SwfWriter::Compression::None, SwfWriter::Compression::Zlib}) {
        for (int version = 1; version <= 4; ++version) {
            movies.push_back(zarnok::samples::everyTagMovie(compression, version, 1 + version % 3,
                                                            1 + version % 2));
        }
    }
    return movies;
}

void run(const QByteArray& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()),
                           std::size_t(input.size()));
}

int runDamaged(const QByteArray& seed) {
    int runs = 0;
    for (qsizetype length = 0; length < seed.size(); ++length, ++runs) {
        run(seed.left(length));
    }
    for (qsizetype at = 0; at < seed.size(); ++at) {
        for (const char damage : {char(0x00), char(0xFF), char(seed[at] ^ 0x80)}) {
            QByteArray damaged = seed;
            damaged[at] = damage;
            run(damaged);
            ++runs;
        }
    }
    return runs;
}

bool writeSeeds(const QString& folder) {
    QDir().mkpath(folder);
    int number = 0;
    for (const QByteArray& seed : seeds()) {
        QFile file(QDir(folder).filePath(QStringLiteral("seed%1.swf").arg(++number)));
        if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArrayView(argv[1]) == QByteArrayView("--write-seeds")) {
        return writeSeeds(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    int runs = 0;
    for (const QByteArray& seed : seeds()) {
        runs += runDamaged(seed);
    }
    QTextStream(stdout) << runs << " damaged movies survived\n";
    return 0;
}
