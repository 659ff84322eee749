// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_report.h"

#include <QEvent>
#include <QTextStream>
#include <cstdio>

#include "duel/game_mat.h"
#include "ui/twips_view.h"

namespace zarnok {

namespace {

// Only these kinds are printed; any other kind falls to default and is dropped by the constructor.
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

// Adds each container's offset to the control's own, stopping before the outermost container (the
// one with no container of its own), so positions are relative to the top window. Example: a
// control at (100,200) in a panel at (300,400) on the window gives (400,600).
QPointF matPosition(const Control& control) {
    QPointF at(control.left(), control.top());
    for (const Control* outer = control.container(); outer && outer->container();
         outer = outer->container()) {
        at += QPointF(outer->left(), outer->top());
    }
    return at;
}

// Walks the whole container chain, so a control counts as inside a panel at any depth, not only as
// its direct child. A control is never inside itself.
bool isInside(const Control& control, const Control* outer) {
    for (const Control* c = control.container(); c; c = c->container()) {
        if (c == outer)
            return true;
    }
    return false;
}

}  // namespace

ScreenReport::ScreenReport(GameMat& mat, TwipsView& view) : view_(view) {
    // With the variable unset or empty, nothing is collected or connected, so no line is ever
    // printed.
    if (qEnvironmentVariableIsEmpty("ZARNOK_REPORT"))
        return;
    controls_ = mat.windowControls(mat.Game_Mat);
    // The mat window goes first, then the filter drops every unreported kind. The game-end window
    // is appended after the filter, so it is kept whatever its kind.
    controls_.prepend(mat.Game_Mat);
    controls_.removeIf([](const Control* control) { return !isReported(*control); });
    // The game-end dialog is a window of its own: only whether it shows is reported.
    controls_.append(mat.frmGameEnd.window);
    for (Control* control : controls_) {
        connect(control, &Control::changed, this, [this, control] { reportWithin(*control); });
    }
    connect(&mat.keyFocus, &KeyFocus::changed, this, [this, &mat] { reportKeys(mat.keyFocus); });
    // Resizes and shows of the viewport reach eventFilter, which reprints every control.
    view_.viewport()->installEventFilter(this);
}

bool ScreenReport::eventFilter(QObject* watched, QEvent* event) {
    // After the view has taken its new scale.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &ScreenReport::reportAll, Qt::QueuedConnection);
    // The event is not consumed; it goes on to the viewport as usual.
    return QObject::eventFilter(watched, event);
}

// A panel that grows or moves takes what lies on it along.
void ScreenReport::reportWithin(const Control& panel) {
    report(panel);
    if (panel.kind() != Control::Kind::Panel)
        return;
    // Scans every reported control, so all controls nested in the panel at any depth are
    // reprinted. Each one still passes the duplicate check in report.
    for (const Control* control : controls_) {
        if (isInside(*control, &panel))
            report(*control);
    }
}

void ScreenReport::reportAll() {
    for (const Control* control : controls_) {
        report(*control);
    }
}

void ScreenReport::reportKeys(const KeyFocus& keys) {
    const auto name = [](const Control* control) {
        // A missing focus or a missing carried card prints as an empty field.
        return control ? control->fullName() : QString();
    };
    QTextStream(stdout) << QStringLiteral("KeyFocus|1|0,0,0,0|%1|%2|1")
                               .arg(name(keys.focus()), name(keys.carried()))
                        << Qt::endl;
}

void ScreenReport::report(const Control& control) {
    const QPointF at = matPosition(control);
    // The game-end window is recognised by name and gets an all-zero rectangle, with no screen
    // conversion.
    const bool onMat = control.name() != QLatin1String("frmGameEnd");
    const QPoint topLeft = onMat ? view_.twipsToGlobal(at) : QPoint();
    // Both corners go through the view's conversion, so width and height are the difference of
    // converted corners, in screen pixels at the current scale.
    const QPoint bottomRight =
        onMat ? view_.twipsToGlobal(at + QPointF(control.width(), control.height())) : QPoint();
    const Control::Kind kind = control.kind();
    // Pictures report their description, text boxes their text, and every other kind its caption.
    const QString what = kind == Control::Kind::PictureBox ? control.picture().describe()
                         : kind == Control::Kind::TextBox  ? control.text()
                                                           : control.caption();
    // Each arg fills the lowest remaining marker; the two-string arg fills %7 and %8 together with
    // the text and the tooltip.
    const QString line = QStringLiteral("%1|%2|%3,%4,%5,%6|%7|%8|%9")
                             .arg(control.fullName())
                             .arg(control.isShown() ? 1 : 0)
                             .arg(topLeft.x())
                             .arg(topLeft.y())
                             .arg(bottomRight.x() - topLeft.x())
                             .arg(bottomRight.y() - topLeft.y())
                             .arg(what, control.tooltip())
                             .arg(control.isReachable() ? 1 : 0);
    // A line equal to the control's last printed one is skipped. The first report of a control
    // always prints, since the hash then gives an empty string. A reportAll after a resize
    // therefore prints only what moved.
    if (last_.value(&control) == line)
        return;
    last_.insert(&control, line);
    QTextStream(stdout) << line << Qt::endl;
}

}  // namespace zarnok
