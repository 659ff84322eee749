// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_mat.h"

#include "app/game.h"

namespace zarnok::test {

// Records each menu as its captions joined by " | " (checked items marked with "*") and its
// position, then answers with the first queued choice, or -1 when the queue is empty.
int RecordingDialogs::popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) {
    QStringList captions;
    for (const Control* item : items)
        captions.append((item->isChecked() ? QStringLiteral("*") : QString()) + item->caption());
    menus.append(QStringLiteral("%1 @ %2,%3")
                     .arg(captions.join(QStringLiteral(" | ")))
                     .arg(leftTwips)
                     .arg(topTwips));
    return menuChoices.isEmpty() ? -1 : menuChoices.takeFirst();
}

// The device reports every file as 60000 ms long. The members the mat uses are declared before it,
// so they exist when its Services are built. Scheduler failures are shown as recorded messages.
TestMat::TestMat()
    : audio(time, [](const QString&) { return qint64{60000}; }),
      mat(Services{time, random, dialogs, audio}, QStringLiteral("/nonexistent/"),
          QStringLiteral("/nonexistent/KorinCards.zdb")) {
    time.setFailureReporter([this](const QString& failure) { dialogs.message(failure); });
    installGame(mat);
}

}  // namespace zarnok::test
