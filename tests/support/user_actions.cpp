// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/user_actions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

void pickEntry(QComboBox* list, const QString& text) {
    const int row = list->findText(text);
    QVERIFY2(row >= 0, qPrintable(QStringLiteral("no entry ") + text));
    list->showPopup();
    QAbstractItemView* view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex entry = view->model()->index(row, list->modelColumn());
    view->scrollTo(entry);
    // An entry can be wider than a narrow list's popup: click where the entry is visible.
    const QPoint where(view->viewport()->width() / 2, view->visualRect(entry).center().y());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where);
    QTRY_VERIFY(!view->window()->isVisible());
}

void pressKeys(const QKeySequence& keys) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY2(target, "no window takes keys");
    for (int i = 0; i < keys.count(); ++i) {
        const Qt::Key key = keys[i].key();
        const Qt::KeyboardModifiers modifiers = keys[i].keyboardModifiers();
        // The text of a key as X11 gives it: with Ctrl a letter is a control character, which
        // a list does not take for the start of an entry as it takes the letter.
        const bool controlLetter =
            modifiers.testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z;
        // Delete carries DEL, which QTest leaves out.
        const char ascii = key == Qt::Key_Delete ? '\x7f' : QTest::keyToAscii(key);
        QString text;
        if (controlLetter)
            text = QChar(key - Qt::Key_A + 1);
        else if (ascii)
            text = QLatin1Char(ascii);
        QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
    }
}
