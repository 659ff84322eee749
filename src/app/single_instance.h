// SPDX-License-Identifier: GPL-3.0-or-later

// The program runs once per user: a lock file in the user's runtime folder, held while it runs.
// Beside it the running game listens on a local socket, so that a second start can ask it to
// come to the front before it ends.
#pragma once

#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace zarnok {

class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another instance holds the lock.
    bool isFirst() const { return first_; }
    // A second start: asks the running game to show its window. Waits a moment at most.
    void askToShow() const;
    // The first instance: runs whenever a second start asks.
    std::function<void()> onShowRequest;
    // Lets a fresh start take over: the lock and the socket go.
    void release();

private:
    void listen();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    bool first_ = false;
};

}  // namespace zarnok
