// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QSlider>
#include <QTimer>
#include <memory>
#include <utility>

#include "duel/announcer.h"
#include "duel/game_mat.h"
#include "duel/mat_speech.h"
#include "engine/input.h"
#include "player/keyboard.h"
#include "ui/control_scene.h"
#include "ui/mat_window.h"
#include "ui/twips_view.h"

namespace zarnok {

namespace {

using Kind = Control::Kind;

struct Exposed {
    TwipsView* view = nullptr;
    Control* control = nullptr;  // none: the view itself, the news line or a notice
    QList<QObject*> children;    // of a view, or of the news line: its notices
    QString notice;              // what a notice says
};

// Notices kept under the news line, so that a screen reader still finds the ones it has not
// read yet when a turn brings many at once.
constexpr qsizetype kNoticesKept = 64;

// What the factory knows: every object it answers for. One mat per program.
struct Registry {
    GameMat* mat = nullptr;
    QHash<const QObject*, Exposed> objects;
    QPointer<Announcer> news;
    // Magic cards whose effect the player has heard: the frame on them says their name alone.
    QSet<QString> effectsHeard;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Controls a person reads or uses; the decoration and the machinery stay out of the tree.
bool isSpoken(const Control& control) {
    switch (control.kind()) {
        case Kind::Window:
        case Kind::Shape:
        case Kind::MenuItem:
        case Kind::Timer:
        case Kind::Movie:
            return false;
        default:
            return true;
    }
}

QAccessible::Role roleOf(const Control& control) {
    switch (control.kind()) {
        case Kind::Button:
            return QAccessible::Button;
        case Kind::Option:
            return QAccessible::RadioButton;
        case Kind::Label:
            return QAccessible::StaticText;
        case Kind::TextBox:
            return QAccessible::EditableText;
        case Kind::List:
            return QAccessible::List;
        case Kind::Panel:
        case Kind::Frame:
            return QAccessible::Grouping;
        default:
            return control.onClick ? QAccessible::Button : QAccessible::Graphic;
    }
}

// A child of a window's view, with no children of its own.
class LeafAccessible : public QAccessibleObject {
public:
    LeafAccessible(QObject* object, TwipsView* view) : QAccessibleObject(object), view_(view) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

protected:
    TwipsView* view_;
};

class ControlAccessible : public LeafAccessible, public QAccessibleActionInterface {
public:
    ControlAccessible(QObject* item, TwipsView* view, Control& control)
        : LeafAccessible(item, view), control_(control) {}

    QAccessible::Role role() const override { return roleOf(control_); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = spokenName(*registry().mat, control_);
            return registry().effectsHeard.contains(withoutEffect(spokenCard(control_.tooltip())))
                       ? withoutEffect(name)
                       : name;
        }
        // A card slot's tooltip is its card, which the name already says in words.
        if (t == QAccessible::Description && control_.kind() != Kind::PictureBox)
            return control_.tooltip();
        return {};
    }

    QAccessible::State state() const override {
        const GameMat& mat = *registry().mat;
        QAccessible::State s;
        s.invisible = !control_.isShown();
        s.offscreen = s.invisible;
        s.disabled = !s.invisible && !control_.isReachable();
        s.focusable = keyboard::isOnRows(mat, &control_) || control_.kind() == Kind::Button;
        const auto* item = qobject_cast<QGraphicsObject*>(object());
        s.focused = mat.keyFocus.focus() == &control_ || (item && item->hasFocus());
        s.checkable = control_.kind() == Kind::Option;
        s.checked = control_.isSelected();
        s.selected = mat.keyFocus.carried() == &control_;
        return s;
    }

    QRect rect() const override {
        const auto* item = qobject_cast<QGraphicsObject*>(object());
        if (!item || !control_.isShown())
            return {};
        const QRectF scene =
            item->mapRectToScene(QRectF(0, 0, control_.width(), control_.height()));
        const QRect inView = view_->mapFromScene(scene).boundingRect();
        return QRect(view_->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : LeafAccessible::interface_cast(type);
    }
    QStringList actionNames() const override {
        return control_.onClick ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            input::click(registry().mat->scheduler, control_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Control& control_;
};

// The line that says what just happened on the mat: the mat's status bar. Each announcement
// appears under it as a notice of its own, which screen readers read as it appears, in turn.
class NewsAccessible : public LeafAccessible {
public:
    NewsAccessible(Announcer* news, TwipsView* view) : LeafAccessible(news, view) {}
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcer*>(object())->status() : QString();
    }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return {}; }

    int childCount() const override { return static_cast<int>(notices().size()); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < notices().size()
                   ? QAccessible::queryAccessibleInterface(notices()[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(notices().indexOf(child->object())) : -1;
    }

private:
    const QList<QObject*>& notices() const { return registry().objects[object()].children; }
};

// One announcement, as it was made: a later one never changes what it says.
class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(QObject* notice) : QAccessibleObject(notice) {}
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? registry().objects.value(object()).notice : QString();
    }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return {}; }
};

// A window's view: its children are the controls it shows, not its own widgets.
class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(TwipsView* view) : QAccessibleWidget(view, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& list = children();
        return index >= 0 && index < list.size()
                   ? QAccessible::queryAccessibleInterface(list[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(children().indexOf(child->object())) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QObject* object : children()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
            if (iface && !iface->state().invisible && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }

private:
    const QList<QObject*>& children() const { return registry().objects[widget()].children; }
};

// The program's windows. A widget shown inside a window's view (the name box, the volume
// slider) is a top-level widget of its own to Qt; it is read where it shows, not beside the
// windows.
class ApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override { return static_cast<int>(windows().size()); }
    QAccessibleInterface* child(int index) const override { return windows().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(windows().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> windows() const {
        QList<QAccessibleInterface*> list;
        for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
            QAccessibleInterface* window = QAccessibleApplication::child(i);
            const auto* widget = window ? qobject_cast<QWidget*>(window->object()) : nullptr;
            if (window && !(widget && widget->graphicsProxyWidget()))
                list.append(window);
        }
        return list;
    }
};

// A view is answered for from its start, before its controls are exposed: an interface Qt
// made for it in the meantime would be kept, and hide them.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (object == qApp)
        return new ApplicationAccessible;
    if (auto* view = qobject_cast<TwipsView*>(object))
        return new ViewAccessible(view);
    // The main window is a frame, where screen readers look for the status bar.
    if (auto* window = qobject_cast<MatWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    Registry& r = registry();
    const auto found = r.objects.constFind(object);
    if (found == r.objects.constEnd())
        return nullptr;
    if (found->control)
        return new ControlAccessible(object, found->view, *found->control);
    if (object == r.news.data())
        return new NewsAccessible(r.news, found->view);
    return new NoticeAccessible(object);
}

// Screen readers hear of a change of a control's name, state or presence.
void announceChanges(QObject* item, Control& control) {
    auto name = std::make_shared<QString>();
    auto shown = std::make_shared<bool>(control.isShown());
    QObject::connect(&control, &Control::changed, item, [item, &control, name, shown] {
        if (!QAccessible::isActive())
            return;
        if (control.isShown() != std::exchange(*shown, control.isShown())) {
            QAccessibleEvent event(item,
                                   *shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&event);
        }
        // A hidden control's name changes nobody sees; it is read as the control shows.
        const QString now = spokenName(*registry().mat, control);
        if (now != std::exchange(*name, now) && *shown) {
            QAccessibleEvent event(item, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    });
}

void expose(const ExposedWindow& window) {
    Registry& r = registry();
    QList<QObject*> children;
    for (const auto& control : r.mat->controls()) {
        auto* item = dynamic_cast<QGraphicsObject*>(window.scene->itemFor(control.get()));
        if (!item || !isSpoken(*control))
            continue;
        children.append(item);
        r.objects.insert(item, {window.view, control.get(), {}, {}});
        announceChanges(item, *control);
        // The game puts the focus somewhere (the name box as the set-up panel opens).
        QObject::connect(control.get(), &Control::focusRequested, item, [item] {
            if (!QAccessible::isActive())
                return;
            QAccessibleEvent event(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        });
    }
    // Widgets shown in the view that are no controls of the game (the volume slider).
    for (const QGraphicsItem* item : window.scene->items()) {
        const auto* proxy = dynamic_cast<const QGraphicsProxyWidget*>(item);
        if (proxy && qobject_cast<QSlider*>(proxy->widget()))
            children.append(proxy->widget());
    }
    r.objects.insert(window.view, {window.view, nullptr, children, {}});
    window.view->setAccessibleName(window.name);
}

void tellFocus(QObject* item) {
    if (!item || !registry().objects.contains(item) || !QAccessible::isActive())
        return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

QObject* keyFocusItem(const GameMat& mat, const ExposedWindow& window) {
    return dynamic_cast<QGraphicsObject*>(window.scene->itemFor(mat.keyFocus.focus()));
}

// The mat's view gets the keys back (a pop-up menu or the battle window closed): the reader
// goes back to the control the keyboard's frame stands on, not to the mat as a whole.
class FocusReturn : public QObject {
public:
    FocusReturn(const GameMat& mat, const ExposedWindow& window)
        : QObject(window.view), mat_(mat), window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { tellFocus(keyFocusItem(mat_, window_)); });
        return false;
    }

private:
    const GameMat& mat_;
    ExposedWindow window_;
};

void followKeyFocus(GameMat& mat, const ExposedWindow& window) {
    // A magic card's effect is read the first time the frame stands on it, not at every move.
    auto left = std::make_shared<QPointer<Control>>();
    QObject::connect(&mat.keyFocus, &KeyFocus::changed, window.view, [&mat, window, left] {
        if (*left && !spokenCard((*left)->tooltip()).isEmpty())
            registry().effectsHeard.insert(withoutEffect(spokenCard((*left)->tooltip())));
        *left = mat.keyFocus.focus();
        tellFocus(keyFocusItem(mat, window));
    });
    window.view->installEventFilter(new FocusReturn(mat, window));
}

// In the battle window and the game-end dialog the keys go from button to button.
void followButtonFocus(const ExposedWindow& window) {
    QObject::connect(
        window.scene, &QGraphicsScene::focusItemChanged, window.view,
        [](QGraphicsItem* item) { tellFocus(item ? item->toGraphicsObject() : nullptr); });
}

void showNotice(Announcer* news, TwipsView* view, const QString& line) {
    Registry& r = registry();
    auto* notice = new QObject(news);
    r.objects.insert(notice, {view, nullptr, {}, line});
    // Looked up only now: the insert may move every entry of the table.
    QList<QObject*>& notices = r.objects[news].children;
    notices.append(notice);
    if (notices.size() > kNoticesKept) {
        QObject* oldest = notices.takeFirst();
        r.objects.remove(oldest);
        delete oldest;
    }
    QAccessibleEvent event(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void addNews(GameMat& mat, const ExposedWindow& window, QWidget* owner) {
    Registry& r = registry();
    r.news = new Announcer(mat, owner);
    r.objects.insert(r.news.data(), {window.view, nullptr, {}, {}});
    r.objects[window.view].children.append(r.news.data());
    QObject::connect(r.news.data(), &Announcer::announced, r.news.data(),
                     [news = r.news.data(), view = window.view](const QString& line) {
                         if (QAccessible::isActive())
                             showNotice(news, view, line);
                     });
}

}  // namespace

void installAccessibilityFactory() {
    QAccessible::installFactory(factory);
}

void installAccessibility(GameMat& mat, const QList<ExposedWindow>& windows, QWidget* owner) {
    registry().mat = &mat;
    for (const ExposedWindow& window : windows)
        expose(window);
    followKeyFocus(mat, windows.first());
    for (const ExposedWindow& window : windows.mid(1))
        followButtonFocus(window);
    addNews(mat, windows.first(), owner);
}

}  // namespace zarnok
