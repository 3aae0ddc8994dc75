// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/panel_rules.h"

#include <QTest>

using namespace lumora;

class PanelRulesTest : public QObject {
    Q_OBJECT
private slots:
    void limitFollowsEffectAndRoom_data();
    void limitFollowsEffectAndRoom();
};

void PanelRulesTest::limitFollowsEffectAndRoom_data() {
    // clang-format off
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("limit");
    // The rows expect room minus three, never below zero, with running text held to at most 250
    // (300 gives 250, 250 gives 247, 3 gives 0) and move up held to at most eight (250 and 11 give
    // 8, 10 gives 7).
    QTest::newRow("running, empty field") << 1 << 250 << 247;
    QTest::newRow("move up, empty field") << 2 << 250 << 8;
    QTest::newRow("running, room 11") << 1 << 11 << 8;
    QTest::newRow("move up, room 11") << 2 << 11 << 8;
    QTest::newRow("running, room 10") << 1 << 10 << 7;
    QTest::newRow("move up, room 10") << 2 << 10 << 7;
    QTest::newRow("running, room 3") << 1 << 3 << 0;
    QTest::newRow("static, room 2") << 5 << 2 << 0;
    QTest::newRow("clear all, room 0") << 6 << 0 << 0;
    QTest::newRow("running, a larger field") << 1 << 300 << 250;
    // clang-format on
}

// Each row calls customTextLimit with its effect and room and compares the result with the row's
// limit.
void PanelRulesTest::limitFollowsEffectAndRoom() {
    QFETCH(int, effect);
    QFETCH(int, room);
    QFETCH(int, limit);
    QCOMPARE(customTextLimit(effect, room), limit);
}

// No QApplication is built, since customTextLimit is called here without any window.
QTEST_APPLESS_MAIN(PanelRulesTest)
#include "tst_panel_rules.moc"
