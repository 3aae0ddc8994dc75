// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace lumora {

// The main window's one file dialog. Its settings last from one use to the next; each command
// sets the ones it needs before showing it. Every show builds Qt's file dialog from them.
class CommonDialog1 : public QObject {
    Q_OBJECT
public:
    // Shows the dialog, prepared from the settings, and returns the path chosen ("" when
    // cancelled). Tests put their own in place to answer without showing it.
    using Chooser = std::function<QString(QFileDialog& dialog)>;

    explicit CommonDialog1(QWidget* owner);

    void setTitle(const QString& title) { title_ = title; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    // Pairs of a description and a pattern, each item followed by "|".
    void setFilter(const QString& filter) { filter_ = filter; }
    // 1 selects the first pair.
    void setFilterIndex(int index) { filterIndex_ = index; }
    // Empty: the platform's default folder.
    void setStartFolder(const QString& folder) { startFolder_ = folder; }
    // Added after a dot to a chosen name without one ("test1" becomes "test1.msg"); a name with
    // a dot stays as typed. Empty: every name stays as typed.
    void setDefaultSuffix(const QString& suffix) { defaultSuffix_ = suffix; }
    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }

    // The chosen path also becomes the file name setting.
    QString showOpen();
    QString showSave();

private:
    QString show(bool save);

    QWidget* owner_;
    QString title_;
    QString fileName_;
    QString filter_;
    int filterIndex_ = 1;
    QString startFolder_;
    QString defaultSuffix_;
    Chooser chooser_;
};

} // namespace lumora
