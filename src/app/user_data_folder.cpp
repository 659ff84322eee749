// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/user_data_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace zarnok {

QString userDataFolder() {
    // Named like the settings ("Zarnok Game"), whatever the application object calls itself.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Zarnok Game");
    QDir().mkpath(folder);
    return folder;
}

}  // namespace zarnok
