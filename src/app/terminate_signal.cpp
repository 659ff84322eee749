// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/terminate_signal.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

namespace zarnok {

namespace {

// The signal handler may only write to a file descriptor; the event loop reads the other end.
int signalSockets[2] = {-1, -1};

void noteSignal(int) {
    const char byte = 1;
    (void)!::write(signalSockets[1], &byte, 1);
}

}  // namespace

void closeOnTerminateSignal(QObject* parent, std::function<void()> close) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [close = std::move(close)] {
        char byte = 0;
        (void)!::read(signalSockets[0], &byte, 1);
        close();
    });
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // After the first signal the default comes back: a second one ends the program at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    // A parent may start us with the signal blocked (weston does for what it launches).
    sigset_t terminate;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &terminate, nullptr);
}

}  // namespace zarnok
