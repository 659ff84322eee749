// SPDX-License-Identifier: GPL-3.0-or-later

// The mat's duel-state fields by name, as the driver reads them (`get P1HandRow 2`) and as the
// state snapshot lists them.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace zarnok {

class GameMat;

struct FieldSpec {
    QString name;
    int indexes = 0;  // how many index arguments the field takes (0, 1 or 2)
};

const QList<FieldSpec>& matFields();
// The field's value as text; nothing when the name is unknown or an index is out of range.
std::optional<QString> readField(const GameMat& mat, const QString& name, const QList<int>& at);

// The whole mat as one JSON object: every field and every control's properties.
QJsonObject matState(const GameMat& mat);

}  // namespace zarnok
