// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/blocked_close.h"

#include <xcb/xcb.h>
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace zarnok {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return value;
}

}  // namespace

BlockedCloseFilter::BlockedCloseFilter(const QWidget& mat, std::function<void()> close)
    : mat_(mat), close_(std::move(close)) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    protocols_ = atom(x11->connection(), "WM_PROTOCOLS");
    deleteWindow_ = atom(x11->connection(), "WM_DELETE_WINDOW");
}

// Only a request Qt would drop is taken: without a modal window the mat's own close event runs.
// The game closes once, after the window system's event is done with; later requests change
// nothing.
bool BlockedCloseFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (eventType != "xcb_generic_event_t" || !modal || modal == &mat_ || !isCloseRequest(message))
        return false;
    if (close_)
        QTimer::singleShot(0, qApp, std::exchange(close_, nullptr));
    return true;
}

bool BlockedCloseFilter::isCloseRequest(const void* message) const {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (protocols_ == XCB_ATOM_NONE || (event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    return request->window == mat_.winId() && request->type == protocols_ &&
           request->format == 32 && request->data.data32[0] == deleteWindow_;
}

}  // namespace zarnok
