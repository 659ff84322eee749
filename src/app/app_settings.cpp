// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_settings.h"

#include <QDir>
#include <QSettings>
#include <algorithm>
#include <memory>

namespace zarnok::settings {

namespace {

const QString kDataPathKey = QStringLiteral("Options/DataPath");
const QString kVolumeKey = QStringLiteral("Options/Volume");
const QString kBattleSpeedKey = QStringLiteral("Options/BattleSpeed");
constexpr int kFullVolume = 100;

std::unique_ptr<QSettings> store() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Zarnok Game"), QStringLiteral("Zarnok"));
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
    const auto settings = store();
    settings->setValue(kDataPathKey, dataPath);
    settings->setValue(kVolumeKey, volumePercent);
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return {};
    return QStringLiteral(
               "Your settings could not be saved to %1. The card database and the "
               "music volume chosen this time will not be remembered.")
        .arg(QDir::toNativeSeparators(settings->fileName()));
}

BattleSpeed readBattleSpeed() {
    return speedFromName(store()->value(kBattleSpeedKey).toString()).value_or(BattleSpeed::Normal);
}

void writeBattleSpeed(BattleSpeed speed) {
    store()->setValue(kBattleSpeedKey, speedName(speed));
}

}  // namespace zarnok::settings
