// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/undo_history.h"

#include <QTest>

using namespace lumora;

namespace {

// Plays a change of the field as the window does: the text is set, then recorded.
void change(UndoHistory& history, QString& field, const QString& text) {
    field = text;
    history.recordChange(field);
}

void undo(UndoHistory& history, QString& field) {
    const QString earlier = history.beginUndo();
    if (earlier != field) {
        field = earlier;
        history.recordChange(field);
    }
    history.finishUndo();
}

} // namespace

class UndoHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void secondUndoReturnsTheTextBeforeTheFirstChange();
    void thirtyUndosAfterThirtyOneChangesStopAtTheFirstChange();
    void aChangeAfterAnUndoDropsTheUndoneText();
    void anUndoThatRestoresTheSameTextLeavesNothingPending();
};

void UndoHistoryTest::secondUndoReturnsTheTextBeforeTheFirstChange() {
    UndoHistory history;
    QString field;
    change(history, field, "a");
    change(history, field, "ab");
    undo(history, field);
    QCOMPARE(field, QStringLiteral("a"));
    QCOMPARE(history.undo_count(), 1);
    undo(history, field);
    QCOMPARE(field, QString());
    QCOMPARE(history.undo_count(), 0);
    QVERIFY(!history.undo_restoring());
}

void UndoHistoryTest::thirtyUndosAfterThirtyOneChangesStopAtTheFirstChange() {
    UndoHistory history;
    QString field;
    for (int i = 1; i <= 31; ++i)
        change(history, field, QString::number(i));
    QCOMPARE(history.undo_count(), 30);
    for (int i = 0; i < 30; ++i)
        undo(history, field);
    QCOMPARE(field, QStringLiteral("1"));
    QCOMPARE(history.undo_count(), 0);
}

void UndoHistoryTest::aChangeAfterAnUndoDropsTheUndoneText() {
    UndoHistory history;
    QString field;
    change(history, field, "a");
    change(history, field, "ab");
    undo(history, field);
    change(history, field, "ax");
    QCOMPARE(history.undo_count(), 2);
    undo(history, field);
    QCOMPARE(field, QStringLiteral("a"));
    undo(history, field);
    QCOMPARE(field, QString());
}

void UndoHistoryTest::anUndoThatRestoresTheSameTextLeavesNothingPending() {
    UndoHistory history;
    history.recordChange("a");
    history.recordChange("a");
    QCOMPARE(history.beginUndo(), QStringLiteral("a"));
    history.finishUndo(); // nothing changed, so nothing consumed the restore flag
    QVERIFY(!history.undo_restoring());
    QVERIFY(history.recordChange("b"));
}

QTEST_APPLESS_MAIN(UndoHistoryTest)
#include "tst_undo_history.moc"
