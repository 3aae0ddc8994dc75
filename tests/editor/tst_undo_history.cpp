// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/undo_history.h"

#include <QTest>

using namespace lumora;

class UndoHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void anUndoThatRestoresTheSameTextLeavesNothingPending();
};

void UndoHistoryTest::anUndoThatRestoresTheSameTextLeavesNothingPending() {
    UndoHistory history;
    history.recordChange("a");
    // Recording the same text twice still leaves "a" as what beginUndo hands back, so the undo
    // restores text identical to the current one.
    history.recordChange("a");
    QCOMPARE(history.beginUndo(), QStringLiteral("a"));
    history.finishUndo(); // nothing changed, so nothing consumed the restore flag
    QVERIFY(!history.undo_restoring());
    // Once the undo is finished, the next real change must still be accepted rather than taken as
    // the restore.
    QVERIFY(history.recordChange("b"));
}

QTEST_APPLESS_MAIN(UndoHistoryTest)
#include "tst_undo_history.moc"
