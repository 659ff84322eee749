// SPDX-License-Identifier: GPL-3.0-or-later

// The mat's fields by name, as the driver reads them (`get P1HandRow 2`) and as the state dump
// lists them; the list itself is duel/duel_fields.h.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "duel/duel_fields.h"

namespace zarnok {

class GameMat;

const QList<FieldSpec>& matFields();
// The field's value as text; nothing when the name is unknown or an index is out of range.
std::optional<QString> readField(const GameMat& mat, const QString& name, const QList<int>& at);

// The whole mat as one JSON object: every field and every control's properties.
QJsonObject matState(const GameMat& mat);

}  // namespace zarnok
