// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace zarnok {

namespace {

// A second start gives up on a game that does not answer within this, rather than hang.
constexpr int kAskMs = 2000;
const QByteArray kShow = QByteArrayLiteral("show\n");

}  // namespace

SingleInstance::SingleInstance() {
    folder_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder_.isEmpty())
        folder_ = QDir::tempPath();
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/zarnok.lock"));
    // A lock left by a program that died is taken over (QLockFile checks its process).
    first_ = lock_->tryLock(0);
    if (first_)
        listen();
}

SingleInstance::~SingleInstance() = default;

// Only the holder of the lock listens, so a socket file left by a program that died is stale.
void SingleInstance::listen() {
    const QString name = folder_ + QStringLiteral("/zarnok.socket");
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* asking = server_->nextPendingConnection()) {
            QObject::connect(asking, &QLocalSocket::disconnected, asking, &QObject::deleteLater);
            QObject::connect(asking, &QLocalSocket::readyRead, asking, [this, asking] {
                while (asking->canReadLine()) {
                    if (asking->readLine() == kShow && onShowRequest)
                        onShowRequest();
                }
            });
        }
    });
    server_->listen(name);
}

void SingleInstance::askToShow() const {
    QLocalSocket socket;
    socket.connectToServer(folder_ + QStringLiteral("/zarnok.socket"));
    if (!socket.waitForConnected(kAskMs))
        return;
    socket.write(kShow);
    socket.waitForBytesWritten(kAskMs);
    socket.disconnectFromServer();
}

void SingleInstance::release() {
    server_.reset();
    if (first_)
        lock_->unlock();
    first_ = false;
}

}  // namespace zarnok
