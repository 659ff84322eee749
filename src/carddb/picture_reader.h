// SPDX-License-Identifier: GPL-3.0-or-later

// The picture lookup's read connection to one card file, kept open from one lookup to the next:
// opening the file and reading its layout costs more than decoding a picture. Between lookups
// it holds no lock, so another connection can always write the file. The pictures it has read
// are kept, bounded by memory, for as long as the reader lives: the game makes a new one at
// every deck load.
#pragma once

#include <QCache>
#include <QObject>
#include <QSqlQuery>

#include "carddb/card_connection.h"
#include "carddb/card_database.h"

namespace zarnok::carddb {

class PictureReader : public QObject {
    Q_OBJECT
public:
    explicit PictureReader(const QString& path, QObject* parent = nullptr);

    const QString& path() const { return path_; }
    // The first record with exactly this name (a bound value: any name is safe).
    PictureLookup find(const QString& cardName);

private:
    QString path_;
    QCache<QString, PictureLookup> found_;  // weighed in kilobytes
    CardConnection connection_;
    QSqlQuery query_;  // goes before the connection it was made on
};

}  // namespace zarnok::carddb
