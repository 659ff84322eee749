// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows as assistive tools see them, through Qt's accessibility interfaces: each
// window's view has one child per control it shows (name, role, state and description from the
// model, duel/mat_speech.h), the mat's view one more, the news line: a status bar under which
// every announcement (duel/announcer.h) appears as a notice of its own, which screen readers
// read as it appears. The keyboard's frame is the accessible focus.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace zarnok {

class ControlScene;
class GameMat;
class TwipsView;

struct ExposedWindow {
    TwipsView* view;
    ControlScene* scene;
    QString name;  // the window as a screen reader names it
};

// Once per program, before the first window is made (an interface Qt makes for a window before
// it is kept).
void installAccessibilityFactory();

// Once per program; the mat's window comes first. The news line lives as long as `owner`.
void installAccessibility(GameMat& mat, const QList<ExposedWindow>& windows, QWidget* owner);

}  // namespace zarnok
