// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/user_actions.h"

#include <QAbstractItemView>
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
