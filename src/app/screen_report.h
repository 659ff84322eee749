// When ZARNOK_REPORT is set, prints one line per change of a mat control the player can aim at:
// its name, whether it shows, its rectangle on the screen and its picture or caption. The
// end-to-end tests read it to know where to click and when the game is ready.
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

private:
    void report(const Control& control);

    TwipsView& view_;
    QHash<const Control*, QString> last_;
};

}  // namespace zarnok
