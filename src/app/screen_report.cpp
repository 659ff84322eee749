// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_report.h"

#include <QEvent>
#include <QTextStream>
#include <cstdio>

#include "duel/game_mat.h"
#include "ui/twips_view.h"

namespace zarnok {

namespace {

bool isReported(const Control& control) {
    switch (control.kind()) {
        case Control::Kind::PictureBox:
        case Control::Kind::Button:
        case Control::Kind::Option:
        case Control::Kind::Panel:
        case Control::Kind::TextBox:
        case Control::Kind::Window:
            return true;
        default:
            return false;
    }
}

QPointF matPosition(const Control& control) {
    QPointF at(control.left(), control.top());
    for (const Control* outer = control.container(); outer && outer->container();
         outer = outer->container()) {
        at += QPointF(outer->left(), outer->top());
    }
    return at;
}

}  // namespace

ScreenReport::ScreenReport(GameMat& mat, TwipsView& view) : view_(view) {
    if (qEnvironmentVariableIsEmpty("ZARNOK_REPORT"))
        return;
    controls_ = mat.windowControls(mat.Game_Mat);
    controls_.prepend(mat.Game_Mat);
    controls_.removeIf([](const Control* control) { return !isReported(*control); });
    for (Control* control : controls_) {
        connect(control, &Control::changed, this, [this, control] { report(*control); });
    }
    view_.viewport()->installEventFilter(this);
}

bool ScreenReport::eventFilter(QObject* watched, QEvent* event) {
    // After the view has taken its new scale.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &ScreenReport::reportAll, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void ScreenReport::reportAll() {
    for (const Control* control : controls_) {
        report(*control);
    }
}

void ScreenReport::report(const Control& control) {
    const QPointF at = matPosition(control);
    const QPoint topLeft = view_.twipsToGlobal(at);
    const QPoint bottomRight = view_.twipsToGlobal(at + QPointF(control.width(), control.height()));
    const QString what = control.kind() == Control::Kind::PictureBox ? control.picture().describe()
                                                                     : control.caption();
    const QString line = QStringLiteral("%1|%2|%3,%4,%5,%6|%7|%8")
                             .arg(control.fullName())
                             .arg(control.isShown() ? 1 : 0)
                             .arg(topLeft.x())
                             .arg(topLeft.y())
                             .arg(bottomRight.x() - topLeft.x())
                             .arg(bottomRight.y() - topLeft.y())
                             .arg(what, control.tooltip());
    if (last_.value(&control) == line)
        return;
    last_.insert(&control, line);
    QTextStream(stdout) << line << Qt::endl;
}

}  // namespace zarnok
