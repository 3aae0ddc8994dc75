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
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
    QTRY_VERIFY(!view->window()->isVisible());
}
