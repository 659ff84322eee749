// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "engine/player_files.h"

namespace zarnok::settings {

namespace {

const QString kDataPathKey = QStringLiteral("Options/DataPath");
const QString kVolumeKey = QStringLiteral("Options/Volume");
const QString kBattleSpeedKey = QStringLiteral("Options/BattleSpeed");
const QString kDuelistNameKey = QStringLiteral("Options/DuelistName");
const QString kOpponentKey = QStringLiteral("Options/Opponent");
constexpr int kFullVolume = 100;

std::unique_ptr<QSettings> store() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Zarnok Game"), QStringLiteral("Zarnok"));
}

using Values = QList<std::pair<QString, QVariant>>;

// Far more than the game's few settings: a larger file is not read into memory.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

QByteArray currentFile(const QString& path) {
    QFile file(path);
    if (files::notRegular(path) || file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// QSettings replaces its file without making sure that every byte reached the disk: on a full
// disk it leaves a cut or empty file. So the settings are written into a copy of the file in a
// scratch folder, read back there, and only a copy that holds them all replaces the file, whole.
// Returns why it could not be saved.
std::optional<QString> storeWhole(const Values& values) {
    const QString file = store()->fileName();
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("Zarnok.conf"));
    if (!scratch.isValid())
        return scratch.errorString();
    if (const auto failure = files::writeWhole(copy, currentFile(file)))
        return failure;
    {
        QSettings settings(copy, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
        settings.sync();
    }
    const QSettings check(copy, QSettings::IniFormat);
    for (const auto& [key, value] : values) {
        if (check.value(key).toString() != value.toString())
            return QStringLiteral("the disk is full or cannot be written");
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    return files::writeWhole(file, currentFile(copy));
}

}  // namespace

QString settingsFile() {
    return store()->fileName();
}

QString readDataPath() {
    return store()->value(kDataPathKey, QStringLiteral("NotSet")).toString();
}

int readVolume() {
    bool ok = false;
    const int percent = store()->value(kVolumeKey, kFullVolume).toInt(&ok);
    return ok ? std::clamp(percent, 0, kFullVolume) : kFullVolume;
}

std::optional<QString> writeAtClose(const QString& dataPath, int volumePercent) {
    const auto failure = storeWhole({{kDataPathKey, dataPath}, {kVolumeKey, volumePercent}});
    if (!failure)
        return {};
    return QStringLiteral(
               "Your settings could not be saved to %1 (%2). The card database and the "
               "music volume chosen this time will not be remembered.")
        .arg(QDir::toNativeSeparators(settingsFile()), *failure);
}

BattleSpeed readBattleSpeed() {
    return speedFromName(store()->value(kBattleSpeedKey).toString()).value_or(BattleSpeed::Normal);
}

std::optional<QString> writeBattleSpeed(BattleSpeed speed) {
    return storeWhole({{kBattleSpeedKey, speedName(speed)}});
}

QString readDuelistName() {
    return store()->value(kDuelistNameKey).toString();
}

std::optional<QString> writeDuelistName(const QString& name) {
    return storeWhole({{kDuelistNameKey, name}});
}

OpponentKind readOpponent() {
    return opponentFromName(store()->value(kOpponentKey).toString())
        .value_or(OpponentKind::Classic);
}

std::optional<QString> writeOpponent(OpponentKind opponent) {
    return storeWhole({{kOpponentKey, opponentName(opponent)}});
}

}  // namespace zarnok::settings
