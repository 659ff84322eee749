#include "app/app_settings.h"

#include <QSettings>
#include <memory>

namespace zarnok::settings {

namespace {

const QString kKey = QStringLiteral("Options/DataPath");

std::unique_ptr<QSettings> store() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Zarnok Game"), QStringLiteral("Zarnok"));
}

}  // namespace

QString readDataPath() {
    return store()->value(kKey, QStringLiteral("NotSet")).toString();
}

void writeDataPath(const QString& path) {
    const auto settings = store();
    settings->setValue(kKey, path);
    settings->sync();
}

}  // namespace zarnok::settings
