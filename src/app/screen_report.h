// SPDX-License-Identifier: GPL-3.0-or-later

// When ZARNOK_REPORT is set, prints one line per change of a mat control the player can aim at,
// and all of them whenever the mat moves on the screen:
//   name|shown (0 or 1)|left,top,width,height in screen pixels|picture or caption|tooltip
// The end-to-end tests read it to know where to click and when the game is ready.
#pragma once

#include <QHash>
#include <QObject>

namespace zarnok {

class Control;
class GameMat;
class TwipsView;

class ScreenReport : public QObject {
    Q_OBJECT
public:
    ScreenReport(GameMat& mat, TwipsView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(const Control& control);
    void reportAll();

    TwipsView& view_;
    QList<Control*> controls_;
    QHash<const Control*, QString> last_;
};

}  // namespace zarnok
