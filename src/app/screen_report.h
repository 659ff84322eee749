// SPDX-License-Identifier: GPL-3.0-or-later

// When ZARNOK_REPORT is set, prints one line per change of a mat control the player can aim at,
// and all of them whenever the mat moves on the screen:
//   name|shown (0 or 1)|left,top,width,height in screen pixels|picture, text or caption|tooltip|
//   reachable (0 or 1)
// and one line whenever the keyboard's frame moves or picks a card up or puts it down:
//   KeyFocus|1|0,0,0,0|the control it stands on|the card it carries|1
// The game-end dialog is reported too (frmGameEnd), with an empty rectangle. The end-to-end
// tests read it to know where to click and when the game is ready.
#pragma once

#include <QHash>
#include <QObject>

namespace zarnok {

class Control;
class GameMat;
class KeyFocus;
class TwipsView;

class ScreenReport : public QObject {
    Q_OBJECT
public:
    ScreenReport(GameMat& mat, TwipsView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(const Control& control);
    void reportWithin(const Control& panel);
    void reportAll();
    void reportKeys(const KeyFocus& keys);

    TwipsView& view_;
    QList<Control*> controls_;
    QHash<const Control*, QString> last_;
};

}  // namespace zarnok
