// SPDX-License-Identifier: GPL-3.0-or-later

// Nothing is drawn that the game does not show. Every scenario of the game runs with the scenes
// of its three windows watching; after every change of a control, the scenes must draw that
// control and everything inside it only where the model shows it: nowhere while it or a
// container is hidden, and never past the edges of its containers and its window. The scene
// knows what it draws and the model what it shows, so no pixels are compared.
#include <QDirIterator>
#include <QGraphicsProxyWidget>
#include <QtTest>
#include <memory>

#include "driver.h"
#include "scenario_options.h"
#include "ui/control_scene.h"

using namespace zarnok;

namespace {

// Where the model shows a control, in its window's twips.
QRectF shownArea(const Control& control) {
    if (!control.container())
        return control.isVisible() ? QRectF(0, 0, control.width(), control.height()) : QRectF();
    if (!control.isShown())
        return {};
    QRectF area(control.left(), control.top(), control.width(), control.height());
    for (const Control* outer = control.container(); outer; outer = outer->container()) {
        area &= QRectF(0, 0, outer->width(), outer->height());
        if (outer->container())
            area.translate(outer->left(), outer->top());
    }
    return area;
}

// A widget carried into the scene paints with a clip of its own (a line edit sets its text area
// as the painter's clip), so the clips of its containers hold it only when the scene caches it
// into a picture first.
bool heldByClips(const QGraphicsItem& item) {
    return item.type() != QGraphicsProxyWidget::Type || item.cacheMode() != QGraphicsItem::NoCache;
}

// Where the scene draws a control's item, in scene twips.
QRectF drawnArea(const QGraphicsItem& item) {
    if (!item.isVisible())
        return {};
    QRectF area = item.mapRectToScene(item.shape().boundingRect());
    if (!heldByClips(item))
        return area;
    for (const QGraphicsItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (outer->flags() & QGraphicsItem::ItemClipsChildrenToShape)
            area &= outer->mapRectToScene(outer->shape().boundingRect());
    }
    return area;
}

bool isWithin(const Control& control, const Control& outer) {
    for (const Control* c = &control; c; c = c->container()) {
        if (c == &outer)
            return true;
    }
    return false;
}

// The scenes of the mat, the battle window and the game-end dialog, checked at every change.
class DrawnControls : public QObject {
public:
    DrawnControls(GameMat& mat, Scheduler& time) : time_(time) {
        for (Control* window : {mat.Game_Mat, mat.frmBattle.window, mat.frmGameEnd.window}) {
            auto scene = std::make_shared<ControlScene>(mat, *window, time);
            QList<Control*> controls = mat.windowControls(window);
            controls.prepend(window);
            for (Control* control : controls) {
                connect(control, &Control::changed, this,
                        [this, control, scene, controls] { check(*control, *scene, controls); });
            }
            check(*window, *scene, controls);
            scenes_.push_back(scene);
        }
    }

    // The first fault of each control.
    QStringList faults() const { return faults_.values(); }

private:
    void check(const Control& changed, const ControlScene& scene, const QList<Control*>& all) {
        for (const Control* control : all) {
            const QGraphicsItem* item = scene.itemFor(control);
            if (!item || !isWithin(*control, changed))
                continue;
            const QRectF drawn = drawnArea(*item);
            const QRectF shown = shownArea(*control);
            if (drawn.isEmpty() || shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn) ||
                faults_.contains(control->fullName())) {
                continue;
            }
            QDebug(&faults_[control->fullName()]).nospace()
                << control->fullName() << " drawn at " << drawn << " but shown at " << shown
                << " after " << time_.elapsedMs() << " ms";
        }
    }

    Scheduler& time_;
    std::vector<std::shared_ptr<ControlScene>> scenes_;
    QMap<QString, QString> faults_;
};

}  // namespace

class TestDrawnControls : public QObject {
    Q_OBJECT
private slots:
    void nothingHiddenIsDrawn_data();
    void nothingHiddenIsDrawn();
};

void TestDrawnControls::nothingHiddenIsDrawn_data() {
    QTest::addColumn<QString>("script");
    QStringList scripts;
    QDirIterator it(QStringLiteral(ZARNOK_SCENARIOS), {QStringLiteral("*.zd")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        scripts.append(it.next());
    scripts.sort();
    QVERIFY(!scripts.isEmpty());
    for (const QString& script : scripts) {
        QTest::newRow(qPrintable(QDir(QStringLiteral(ZARNOK_SCENARIOS)).relativeFilePath(script)))
            << script;
    }
}

void TestDrawnControls::nothingHiddenIsDrawn() {
    QFETCH(QString, script);
    QString output;
    QTextStream out(&output);
    Driver driver(
        scenarioOptions(script, QStringLiteral(ZARNOK_APPDIR "/"), QStringLiteral(ZARNOK_FIXTURES)),
        out);
    std::unique_ptr<DrawnControls> watch;
    driver.onStart = [&] {
        watch = std::make_unique<DrawnControls>(driver.mat(), driver.scheduler());
    };
    QFile file(script);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream commands(&file);
    QVERIFY2(driver.run(commands) == 0, qPrintable(output));
    QVERIFY(watch);
    QVERIFY2(watch->faults().isEmpty(), qPrintable(watch->faults().join(u'\n')));
}

QTEST_MAIN(TestDrawnControls)
#include "test_drawn_controls.moc"
