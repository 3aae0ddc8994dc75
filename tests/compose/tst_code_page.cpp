// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/code_page.h"

#include <QTest>

using namespace lumora;

class CodePageTest : public QObject {
    Q_OBJECT
private slots:
    void everyByteValueRoundTrips();
    void cyrillicIsOneBytePerLetter();
    void charactersOutsideTheCodePageBecomeQuestionMarks();
};

void CodePageTest::everyByteValueRoundTrips() {
    QByteArray all;
    for (int value = 0; value < 256; ++value)
        all.append(char(value));
    const QString text = decodeMessage(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(encodeMessage(text), all);
}

void CodePageTest::cyrillicIsOneBytePerLetter() {
    const QString text = QStringLiteral("Привет, Ёё №1");
    const QByteArray bytes = encodeMessage(text);
    QCOMPARE(bytes, QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xB8 \xB9\x31"));
    QCOMPARE(decodeMessage(bytes), text);
}

void CodePageTest::charactersOutsideTheCodePageBecomeQuestionMarks() {
    QCOMPARE(encodeMessage(QStringLiteral("a\u4E2Db\u00E9")), QByteArray("a?b?"));
}

QTEST_APPLESS_MAIN(CodePageTest)
#include "tst_code_page.moc"
