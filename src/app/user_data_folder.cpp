#include "app/user_data_folder.h"

#include <QStandardPaths>

namespace zarnok {

QString userDataFolder() {
    // Named like the settings ("Zarnok Game"), whatever the application object calls itself.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Zarnok Game");
}

}  // namespace zarnok
