// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' icon: the game's own, at the sizes a window manager and a task bar ask for.
#include <QGuiApplication>
#include <QtTest>

#include "app/game_icon.h"

class TestGameIcon : public QObject {
    Q_OBJECT
private slots:
    void iconHasEverySize() {
        const QIcon icon = zarnok::gameIcon();
        QVERIFY(!icon.isNull());
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QStringLiteral("no %1 px icon").arg(size)));
        }
        // Drawn, not blank: the golden tile covers the middle.
        const QImage drawn = icon.pixmap(48).toImage();
        QVERIFY(qAlpha(drawn.pixel(24, 24)) > 0);
    }
};

QTEST_MAIN(TestGameIcon)
#include "tst_game_icon.moc"
