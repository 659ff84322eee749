// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace zarnok {

SingleInstance::SingleInstance() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    lock_ = std::make_unique<QLockFile>(folder + QStringLiteral("/zarnok.lock"));
    // A lock left by a program that died is taken over (QLockFile checks its process).
    first_ = lock_->tryLock(0);
}

void SingleInstance::release() {
    if (first_)
        lock_->unlock();
    first_ = false;
}

}  // namespace zarnok
