#include "picture_reader.h"

#include <QSqlError>

#include "carddb/card_fields.h"

namespace zarnok::carddb {

PictureReader::PictureReader(const QString& path, QObject* parent)
    : QObject(parent),
      path_(path),
      connection_(path, CardConnection::Mode::ReadOnly),
      query_(connection_.database()) {
    query_.setForwardOnly(true);
}

PictureLookup PictureReader::find(const QString& cardName) {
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
    return lookup;
}

}  // namespace zarnok::carddb
