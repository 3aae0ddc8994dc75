// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/code_page.h"

#include <QTest>

#include <algorithm>

using namespace lumora;

class CodePageTest : public QObject {
    Q_OBJECT
private slots:
    void everyByteValueRoundTrips();
    void cyrillicIsOneBytePerLetter();
    void charactersOutsideTheCodePageBecomeQuestionMarks();
    void theFirstCharacterOutsideTheCodePage_data();
    void theFirstCharacterOutsideTheCodePage();
    void messagesHoldOnlyCharactersTheDisplayShows_data();
    void messagesHoldOnlyCharactersTheDisplayShows();
};

// Builds the 256 byte values in order, so decodeMessage must give one character per byte and
// encodeMessage must give back the same bytes: no byte value is lost or merged with another.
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
    // The 13 characters give 13 bytes, and the comma, the spaces and the digit keep their ASCII
    // values among the letters.
    QCOMPARE(bytes, QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xB8 \xB9\x31"));
    QCOMPARE(decodeMessage(bytes), text);
}

void CodePageTest::charactersOutsideTheCodePageBecomeQuestionMarks() {
    // Each character the code page lacks becomes one "?", so four characters still give four
    // bytes.
    QCOMPARE(encodeMessage(QStringLiteral("a\u4E2Db\u00E9")), QByteArray("a?b?"));
}

void CodePageTest::theFirstCharacterOutsideTheCodePage_data() {
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("ascii and control bytes") << QStringLiteral("a\x01^`\x7F") << -1;
    QTest::newRow("cyrillic, euro, numero") << QStringLiteral("Ёж €№") << -1;
    QTest::newRow("accented latin") << QStringLiteral("café") << 3;
    QTest::newRow("han after cyrillic") << QStringLiteral("Жж 漢") << 3;
    // The emoji takes two UTF-16 units, and the search stops at the first of them, so the position
    // is 3.
    QTest::newRow("emoji is a surrogate pair") << QStringLiteral("ok \U0001F600") << 3;
    // clang-format on
}

void CodePageTest::theFirstCharacterOutsideTheCodePage() {
    QFETCH(QString, text);
    QFETCH(int, position);
    // isEncodable is asked about one UTF-16 unit at a time. The distance to the first unit it
    // rejects is the position, and -1 stands for "none rejected".
    const auto outside = std::ranges::find_if_not(text, isEncodable);
    QCOMPARE(outside == text.end() ? -1 : int(outside - text.begin()), position);
    // What the code page can hold comes back unchanged, so nothing turns into "?".
    if (position < 0)
        QCOMPARE(decodeMessage(encodeMessage(text)), text);
}

void CodePageTest::messagesHoldOnlyCharactersTheDisplayShows_data() {
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("codes, cyrillic, euro, numero") << QStringLiteral("^A `Ahh Ёж €№ ~") << -1;
    // Unlike isEncodable, this check also rejects control characters such as escape, tab, line
    // feed and delete, even though they encode to bytes of their own.
    QTest::newRow("escape") << QStringLiteral("a\x1b[2Jb") << 1;
    QTest::newRow("tab") << QStringLiteral("a\tb") << 1;
    QTest::newRow("line feed") << QStringLiteral("ab\n") << 2;
    QTest::newRow("delete") << QStringLiteral("ab\x7F") << 2;
    QTest::newRow("the code page's unassigned byte") << QString(QChar(0x98)) << 0;
    QTest::newRow("accented latin") << QStringLiteral("café") << 3;
    // clang-format on
}

void CodePageTest::messagesHoldOnlyCharactersTheDisplayShows() {
    QFETCH(QString, text);
    QFETCH(int, position);
    // The rows expect the index of the first rejected character, or -1 when the whole text may go
    // into a message.
    QCOMPARE(firstNonMessageCharacter(text), position);
}

QTEST_APPLESS_MAIN(CodePageTest)
#include "tst_code_page.moc"
