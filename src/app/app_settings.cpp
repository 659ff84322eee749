#include "app/app_settings.h"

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

void write(const QString& key, const QVariant& value) {
    const auto settings = store();
    settings->setValue(key, value);
    settings->sync();
}

}  // namespace

QString settingsFile() {
    return store()->fileName();
}

QString readDataPath() {
    return store()->value(kDataPathKey, QStringLiteral("NotSet")).toString();
}

void writeDataPath(const QString& path) {
    write(kDataPathKey, path);
}

int readVolume() {
    bool ok = false;
    const int percent = store()->value(kVolumeKey, kFullVolume).toInt(&ok);
    return ok ? std::clamp(percent, 0, kFullVolume) : kFullVolume;
}

void writeVolume(int percent) {
    write(kVolumeKey, percent);
}

BattleSpeed readBattleSpeed() {
    return speedFromName(store()->value(kBattleSpeedKey).toString()).value_or(BattleSpeed::Normal);
}

void writeBattleSpeed(BattleSpeed speed) {
    write(kBattleSpeedKey, speedName(speed));
}

}  // namespace zarnok::settings
