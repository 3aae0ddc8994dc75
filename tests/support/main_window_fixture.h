// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/main_form.h"

#include <QLineEdit>
#include <QObject>
#include <QString>

#include <memory>

// The child of parent with that object name. A test that cannot find a control stops at once,
// where the cause is plain, rather than failing later on a null pointer.
template <typename T = QWidget> T* child(const QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child named %s", name);
    return found;
}

// The main window as a user meets it: made and shown afresh by open() (a test's init) and
// closed by close() (its cleanup), disconnected first so that closing asks nothing.
class MainWindowFixture {
public:
    // Shows the window and waits until it is the active window, as it is when a user works in
    // it: on X11 keys, focus and shortcuts reach only the active window.
    void open();
    // Makes the window active again, as a window manager does when a box or a popup of the
    // window has closed; Xvfb has none.
    void activate() const;
    void close();

    lumora::Main_Form1* get() const { return window_.get(); }
    lumora::Main_Form1* operator->() const { return window_.get(); }
    explicit operator bool() const { return bool(window_); }

    template <typename T = QWidget> T* child(const char* name) const {
        return ::child<T>(window_.get(), name);
    }
    QLineEdit* field() const { return child<QLineEdit>("txt_field"); }
    QLineEdit* custom() const { return child<QLineEdit>("txt_custom"); }

    // Types into the message field or the custom-text box, focus first, key by key.
    void typeIntoField(const QString& text) const;
    void typeCustom(const QString& text) const;

private:
    std::unique_ptr<lumora::Main_Form1> window_;
};
