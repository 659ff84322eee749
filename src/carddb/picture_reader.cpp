// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_reader.h"

#include <QSqlError>

#include "carddb/card_fields.h"

namespace zarnok::carddb {

namespace {

// The stored pictures of a few hundred cards: a deck load reads them again from the file.
constexpr int kFoundKb = 8 * 1024;

}  // namespace

PictureReader::PictureReader(const QString& path, QObject* parent)
    : QObject(parent),
      path_(path),
      found_(kFoundKb),
      connection_(path, CardConnection::Mode::ReadOnly),
      query_(connection_.database()) {
    query_.setForwardOnly(true);
}

PictureLookup PictureReader::find(const QString& cardName) {
    if (const PictureLookup* known = found_.object(cardName)) {
        return *known;
    }
    PictureLookup lookup;
    if (connection_.openError()) {
        lookup.error = connection_.openError();
        return lookup;
    }
    const bool prepared =
        !query_.lastQuery().isEmpty() ||
        query_.prepare(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = ? LIMIT 1")
                           .arg(quoted(kName), quoted(kPicture), quoted(kTable)));
    query_.bindValue(0, cardName);
    if (!prepared || !query_.exec()) {
        lookup.error =
            connection_.failure(QStringLiteral("Cannot find a picture in"), query_.lastError());
    } else if (query_.next()) {
        lookup.found = true;
        lookup.storedName = query_.value(0).toString();
        lookup.bytes = query_.value(1).toByteArray();
    }
    // Ends the read: an unfinished statement would keep the file locked against writing.
    query_.finish();
    if (!lookup.error) {
        found_.insert(cardName, new PictureLookup(lookup), 1 + lookup.bytes.size() / 1024);
    }
    return lookup;
}

}  // namespace zarnok::carddb
