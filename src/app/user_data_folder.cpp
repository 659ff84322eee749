#include "app/user_data_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace zarnok {

QString userDataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

}  // namespace zarnok
