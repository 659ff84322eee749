// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_close.h"

#include <QProcess>
#include <QStringList>

#include <X11/Xlib.h>

// A tooltip under the mouse is a window of the program too: the mat is the one with a title.
bool requestMatClose(qint64 pid, int patienceMs) {
    QProcess search;
    search.start(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
         QString::number(pid), QStringLiteral("--name"), QStringLiteral("Zarnok")});
    if (!search.waitForFinished(patienceMs))
        return false;
    const QStringList windows =
        QString::fromUtf8(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // xdotool prints the matching window ids in decimal, one per line; only the first gets the
    // close request, and no match, or a search that outlasts patienceMs, gives false.
    return !windows.isEmpty() && requestWindowClose(windows.first().toULong());
}

bool requestWindowClose(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // Zero-initialised, so every field not set below, such as the serial and the unused data
    // slots, goes out as zero.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window. XCloseDisplay
    // then flushes it, and true comes back whether or not the window still exists.
    XSendEvent(display, window, False, NoEventMask, &close);
    XCloseDisplay(display);
    return true;
}
