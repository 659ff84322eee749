// SPDX-License-Identifier: GPL-3.0-or-later

#include "carddb/face_images.h"

#include <QCache>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <algorithm>

#include "carddb/card_art.h"
#include "carddb/card_database.h"

namespace zarnok::carddb {

namespace {

Q_LOGGING_CATEGORY(lcFaceImages, "zarnok.carddb.faces")

struct DecodedFace {
    QByteArray bytes;  // what was decoded: another card file may give the name other bytes
    QImage image;
};

// The faces by card name, weighed in kilobytes. The user-interface thread is the only reader.
struct FaceCache {
    QCache<QString, DecodedFace> faces{kFaceCacheKb};
    FaceDecoding decoding;
};

FaceCache& cache() {
    static FaceCache shared;
    return shared;
}

QImage decode(const Picture& face) {
    QImage image = decodePicture(face.bytes());
    if (image.isNull()) {
        qCInfo(lcFaceImages) << "no stored picture for" << face.cardName() << "- drawing one";
        image = drawNamedCard(face.cardName());
    }
    return image;
}

}  // namespace

QImage faceImage(const Picture& face) {
    FaceCache& faces = cache();
    if (const DecodedFace* known = faces.faces.object(face.cardName());
        known && known->bytes == face.bytes()) {
        return known->image;
    }
    QElapsedTimer timer;
    timer.start();
    auto* decoded = new DecodedFace{face.bytes(), decode(face)};
    ++faces.decoding.decodes;
    faces.decoding.nanoseconds += timer.nsecsElapsed();
    const QImage image = decoded->image;
    const auto kilobytes = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    faces.faces.insert(face.cardName(), decoded, kilobytes);  // a face too large is not kept
    return image;
}

FaceDecoding faceDecoding() {
    FaceDecoding decoding = cache().decoding;
    decoding.cachedKb = cache().faces.totalCost();
    return decoding;
}

}  // namespace zarnok::carddb
