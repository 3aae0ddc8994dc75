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
    // A narrow list's entries can be wider than its popup: click the part that shows.
    const QRect shown = view->visualRect(entry).intersected(view->viewport()->rect());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, shown.center());
    QTRY_VERIFY(!view->window()->isVisible());
}
