// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_build.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "card_file.h"
#include "card_list.h"
#include "carddb/card_database.h"

namespace zarnok::cards {

namespace {

// An image file that does not load is a problem: the player meant that card to wear it.
QByteArray pictureFor(const carddb::CardFace& card, const QString& imageDir, QString& problem) {
    for (const char* suffix : {".jpg", ".jpeg", ".png", ".bmp"}) {
        const QString path = QDir(imageDir).filePath(card.name + QLatin1String(suffix));
        if (imageDir.isEmpty() || !QFileInfo::exists(path)) {
            continue;
        }
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const QImage image = carddb::decodePicture(bytes);
        if (image.isNull()) {
            problem = QStringLiteral("%1 is not an image").arg(path);
            return {};
        }
        return bytes.startsWith("\xFF\xD8\xFF") ? bytes : encodeJpeg(image);
    }
    return encodeJpeg(carddb::drawCardFace(card));
}

}  // namespace

QStringList buildCardFile(const QString& listPath, const QString& imageDir,
                          const QString& outPath) {
    const CardList list = readCardList(listPath);
    QStringList problems = list.problems;
    std::vector<CardRecord> records;
    for (const carddb::CardFace& card : list.cards) {
        QString problem;
        records.push_back({card, pictureFor(card, imageDir, problem)});
        if (!problem.isEmpty()) {
            problems << problem;
        }
    }
    if (problems.isEmpty()) {
        if (const auto failure = writeCardFile(outPath, records)) {
            problems << *failure;
        }
    }
    return problems;
}

}  // namespace zarnok::cards
