// SPDX-License-Identifier: GPL-3.0-or-later

// The model of one control of a game window: the properties the game reads and writes, and the
// hooks through which the game reacts to input. Views mirror it; they never hold game state.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "picture.h"

namespace zarnok {

enum class DropMode { None, Auto };
enum class DragMode { Off, Auto };
enum class Pointer { Default, Drag };

class Control : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        Window,
        PictureBox,
        Button,
        Option,
        Label,
        TextBox,
        List,
        Panel,
        Frame,
        Image,
        Shape,
        MenuItem,
        Timer,
        Movie
    };
    static constexpr int kNoIndex = -1;

    Control(Kind kind, QString name, int index = kNoIndex, Control* container = nullptr);

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }
    Control* container() const { return container_; }
    QString fullName() const;  // "P1PicCard 2", "frmBattle.LblP1LifePoints"

    // --- properties -------------------------------------------------------------------------
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);  // runs onPictureChange on every assignment

    const QString& tooltip() const { return tooltip_; }
    void setTooltip(const QString& text);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);
    const QString& text() const { return text_; }
    void setText(const QString& text);
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void select(int start, int length);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isVisible() const { return visible_; }
    void setVisible(bool on);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Reachable by the player: this control and every container are visible and enabled.
    bool isReachable() const;
    bool isShown() const;  // this control and every container visible

    bool isSelected() const { return selected_; }
    void setSelected(bool on);  // an option deselects the others of its group
    bool isChecked() const { return checked_; }
    void setChecked(bool on);
    void setGroup(const QList<Control*>* group) { group_ = group; }

    DropMode drop() const { return drop_; }
    void setDrop(DropMode mode);
    DragMode drag() const { return drag_; }
    void setDrag(DragMode mode);
    Pointer pointer() const { return pointer_; }
    void setPointer(Pointer pointer);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void setGeometry(int left, int top, int width, int height);

    int fill() const { return fill_; }  // 24-bit colour, red in the low byte
    void setFill(int colour);

    // List boxes: lines and the selected line (-1 none).
    const QStringList& items() const { return items_; }
    void addItem(const QString& line);
    void clearItems();
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);

    // Windows: minimized or not.
    bool isMinimized() const { return minimized_; }
    void setMinimized(bool on);

    // Movies (animated pictures): the file given and whether it plays.
    const QString& file() const { return file_; }
    void setFile(const QString& path);
    bool isPlaying() const { return playing_; }
    void setPlaying(bool on);

    // The driver's view of a property by name; empty optional for an unknown property.
    virtual std::optional<QString> read(const QString& property) const;

    void requestFocus();  // skipped when the control cannot take the focus

    // --- reactions, installed by the game's subsystems ------------------------------------------
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int button)> onMouseDown;  // 1 left, 2 right
    std::function<void(int keyCode)> onKeyPress;
    std::function<void()> onMouseMove;
    std::function<void()> onGotFocus;
    std::function<void()> onResize;       // windows: after the window state changed
    std::function<void()> onClose;        // windows: the window system asks to close it
    std::function<void()> onQueryUnload;  // windows: the window is about to close
    std::function<void()> onPictureChange;
    std::function<void()> onDragStart;
    std::function<void()> onDragComplete;

signals:
    void changed();
    void focusRequested();

private:
    Kind kind_;
    QString name_;
    int index_;
    Control* container_;

    Picture picture_;
    QString tooltip_, caption_, text_, file_;
    int selStart_ = 0, selLength_ = 0;
    bool enabled_ = true, visible_ = true, selected_ = false, checked_ = false;
    bool minimized_ = false, playing_ = false;
    DropMode drop_ = DropMode::None;
    DragMode drag_ = DragMode::Off;
    Pointer pointer_ = Pointer::Default;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int fill_ = 0;
    QStringList items_;
    int listIndex_ = -1;
    const QList<Control*>* group_ = nullptr;
};

}  // namespace zarnok
