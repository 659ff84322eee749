// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard stands on the mat: the control its frame is on, and the card it carries
// between picking it up and putting it down. The views draw the frame; the driver reads it.
#pragma once

#include <QObject>

namespace zarnok {

class Control;

class KeyFocus : public QObject {
    Q_OBJECT
public:
    Control* focus() const { return focus_; }
    Control* carried() const { return carried_; }
    void setFocus(Control* control);
    void setCarried(Control* card);
    // The keys asked for something the rules do not allow: says why, for the player to hear.
    void refuse(const QString& why) { emit refused(why); }

signals:
    void changed();
    void refused(const QString& why);

private:
    Control* focus_ = nullptr;
    Control* carried_ = nullptr;
};

}  // namespace zarnok
