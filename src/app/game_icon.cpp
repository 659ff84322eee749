// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_icon.h"

#include <QDirIterator>

namespace zarnok {

QIcon gameIcon() {
    QIcon icon;
    // Each subfolder of :/icons adds its apps/zarnok.png to the same icon as one more size.
    QDirIterator sizes(QStringLiteral(":/icons"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (sizes.hasNext())
        icon.addFile(sizes.next() + QStringLiteral("/apps/zarnok.png"));
    return icon;
}

}  // namespace zarnok
