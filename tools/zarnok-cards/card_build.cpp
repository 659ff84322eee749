// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_build.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "card_check.h"
#include "card_file.h"
#include "card_list.h"
#include "carddb/card_database.h"
#include "engine/player_files.h"

namespace zarnok::cards {

namespace {

// An image file that does not load is a problem: the player meant that card to wear it.
QByteArray pictureFor(const carddb::CardFace& card, const QString& imageDir, QString& problem) {
    for (const char* suffix : {".jpg", ".jpeg", ".png", ".bmp"}) {
        const QString path = QDir(imageDir).filePath(card.name + QLatin1String(suffix));
        if (imageDir.isEmpty() || !QFileInfo::exists(path)) {
            continue;
        }
        if (const auto odd = files::notRegular(path)) {  // a FIFO would never end
            problem = QStringLiteral("%1 %2").arg(path, *odd);
            return {};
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

// OUT is replaced only when it is a regular file (or nothing yet), and never the list itself.
QStringList checkPlaces(const QString& listPath, const QString& imageDir, const QString& outPath) {
    QStringList problems;
    const QFileInfo out(outPath);
    if (out.isSymLink() || files::notRegular(outPath))
        problems << QStringLiteral("%1 is not a regular file: it is left as it is").arg(outPath);
    else if (files::sameFile(listPath, outPath))
        problems << QStringLiteral("%1 is the card list itself").arg(outPath);
    if (!imageDir.isEmpty() && !QFileInfo(imageDir).isDir())
        problems << QStringLiteral("the image folder %1 does not exist").arg(imageDir);
    return problems;
}

}  // namespace

QStringList buildCardFile(const QString& listPath, const QString& imageDir,
                          const QString& outPath) {
    if (const QStringList places = checkPlaces(listPath, imageDir, outPath); !places.isEmpty())
        return places;
    const CardList list = readCardList(listPath);
    // A list the game would refuse is refused before a single face is drawn: forty thousand of
    // them take minutes.
    if (!list.problems.isEmpty())
        return list.problems;
    if (const auto count = cardCountProblem(static_cast<qsizetype>(list.cards.size())))
        return {*count};
    QStringList problems;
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
