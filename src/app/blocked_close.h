// SPDX-License-Identifier: GPL-3.0-or-later

// The window system's close request to the mat while a modal window (the battle) blocks it. Qt
// drops such a request before it becomes a close event, and the game would run on as if nothing
// had been asked. The filter takes the request off X11 first and closes the game as its close
// button does, which keeps the duel from before the battle. On other window systems the request
// stays dropped.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace zarnok {

class BlockedCloseFilter : public QAbstractNativeEventFilter {
public:
    BlockedCloseFilter(const QWidget& mat, std::function<void()> close);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isCloseRequest(const void* message) const;

    const QWidget& mat_;
    std::function<void()> close_;
    quint32 protocols_ = 0, deleteWindow_ = 0;  // X11's atoms; none elsewhere
};

}  // namespace zarnok
