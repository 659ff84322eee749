// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/terminate_signal.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>

namespace zarnok {

namespace {

// The signal handler may only write to a file descriptor; the event loop reads the other end.
int signalSockets[2] = {-1, -1};

void noteSignal(int) {
    const char byte = 1;
    (void)!::write(signalSockets[1], &byte, 1);
}

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

std::function<void()>& emergency() {
    static std::function<void()> keep;
    return keep;
}

}  // namespace

void closeOnTerminateSignal(QObject* parent, std::function<void()> close) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent,
                     [close = std::move(close), closing = false]() mutable {
                         char byte = 0;
                         (void)!::read(signalSockets[0], &byte, 1);
                         // Signals that come while the game closes change nothing: it is
                         // already keeping the duel.
                         if (!std::exchange(closing, true))
                             close();
                     });
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A parent may start us with the signals blocked (weston does for what it launches).
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : kEndingSignals) {
        sigaction(signal, &action, nullptr);
        sigaddset(&ending, signal);
    }
    pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
}

void keepAtUnexpectedExit(std::function<void()> keep) {
    static const bool registered = std::atexit([] {
                                       if (emergency())
                                           std::exchange(emergency(), nullptr)();
                                   }) == 0;
    (void)registered;
    emergency() = std::move(keep);
}

}  // namespace zarnok
