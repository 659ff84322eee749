// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/mat_fields.h"

#include <QJsonArray>

#include "duel/game_mat.h"

namespace zarnok {

namespace {

// The properties each control is asked for. A control that gives nothing for one of them has that
// key left out of its entry in the dump.
const QStringList kControlProperties = {
    QStringLiteral("picture"),  QStringLiteral("tooltip"),  QStringLiteral("caption"),
    QStringLiteral("text"),     QStringLiteral("enabled"),  QStringLiteral("visible"),
    QStringLiteral("selected"), QStringLiteral("checked"),  QStringLiteral("drop"),
    QStringLiteral("drag"),     QStringLiteral("pointer"),  QStringLiteral("left"),
    QStringLiteral("top"),      QStringLiteral("interval"), QStringLiteral("fill"),
    QStringLiteral("count"),    QStringLiteral("minimized")};

// A field with no index dumps as one text, empty when it reads nothing. A field with one index
// dumps as an array read from 0 upwards until the first index that reads nothing, so the array is
// as long as the field's table.
QJsonValue fieldJson(const GameMat& mat, const MatField& field) {
    if (field.about.indexes == 0)
        return field.read(mat, {}).value_or(QString());
    QJsonArray values;
    if (field.about.indexes == 2)
        return values;  // the decks are too large for a snapshot
    for (int i = 0; field.read(mat, {i}); ++i) {
        values.append(*field.read(mat, {i}));
    }
    return values;
}

}  // namespace

const QList<FieldSpec>& matFields() {
    // Built once, on the first call, in the order of allMatFields.
    static const QList<FieldSpec> specs = [] {
        QList<FieldSpec> result;
        for (const MatField& field : allMatFields())
            result.append(field.about);
        return result;
    }();
    return specs;
}

std::optional<QString> readField(const GameMat& mat, const QString& name, const QList<int>& at) {
    for (const MatField& field : allMatFields()) {
        // Both the name and the number of indexes must match, so asking for an indexed field such
        // as P1HandRow with no index finds nothing.
        if (field.about.name == name && field.about.indexes == at.size()) {
            return field.read(mat, at);
        }
    }
    return std::nullopt;
}

QJsonObject matState(const GameMat& mat) {
    QJsonObject fieldValues;
    for (const MatField& field : allMatFields()) {
        // Only fields marked dumped appear in the state. Controls are keyed by their full name,
        // and the battle log's items follow in their list order.
        if (field.dumped)
            fieldValues.insert(field.about.name, fieldJson(mat, field));
    }
    QJsonObject controls;
    for (const auto& control : mat.controls()) {
        QJsonObject properties;
        for (const QString& property : kControlProperties) {
            if (const auto value = control->read(property))
                properties.insert(property, *value);
        }
        controls.insert(control->fullName(), properties);
    }
    QJsonArray log;
    for (const QString& line : mat.LstBattleLog->items())
        log.append(line);
    return {{QStringLiteral("fields"), fieldValues},
            {QStringLiteral("controls"), controls},
            {QStringLiteral("log"), log}};
}

}  // namespace zarnok
