// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/code_page.h"
#include "link/protocol.h"

#include <QTest>

using namespace lumora;

// Table-driven checks of the frame and reply helpers. They run without an application object
// (QTEST_APPLESS_MAIN).
class ProtocolTest : public QObject {
    Q_OBJECT
private slots:
    void checksumSumsTheTextBytesModulo256_data();
    void checksumSumsTheTextBytesModulo256();
    void framesCarryRawBytes_data();
    void framesCarryRawBytes();
    void onlyASingleCapitalOIsAYes_data();
    void onlyASingleCapitalOIsAYes();
    void readReplySplitsIntoStatusAndText_data();
    void readReplySplitsIntoStatusAndText();
    void paddingIsDroppedFromTheEndOnly_data();
    void paddingIsDroppedFromTheEndOnly();
};

void ProtocolTest::checksumSumsTheTextBytesModulo256_data() {
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checksum");
    QTest::newRow("empty") << QString() << 0;
    // 0x61 + 0x62 + 0x63 = 294, and 294 - 256 = 38 = 0x26.
    QTest::newRow("abc wraps past 255") << QStringLiteral("abc") << 0x26;
    QTest::newRow("cyrillic counts its code page byte")
        << QStringLiteral("Я") << 0xDF; // one byte, 0xDF, in the message code page
    QTest::newRow("two 0x80 bytes wrap to 0") << QStringLiteral("ЂЂ") << 0;
    // 250 × 0xFF = 63750, and 63750 mod 256 = 6, so the sum wraps many times.
    const QString full(kMaxMessageLength, QChar(0x044F)); // 250 x "я", byte 0xFF
    QTest::newRow("250 high bytes") << full << (250 * 0xFF) % 256;
    // clang-format on
}

void ProtocolTest::checksumSumsTheTextBytesModulo256() {
    QFETCH(QString, text);
    QFETCH(int, checksum);
    QCOMPARE(int(CalcChecksum(text)), checksum);
}

void ProtocolTest::framesCarryRawBytes_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("bytes");
    // The test frame is the single byte 0x54 ("T"), which the hot-plug tests expect the display to
    // receive.
    QTest::newRow("test") << testFrame() << QByteArray("\x54", 1);
    QTest::newRow("normal mode") << normalModeFrame() << QByteArray("\x49", 1);
    QTest::newRow("read slot 3") << readFrame(3) << QByteArray("\x52\x03", 2);
    // The caller passes slot 10 as 0; the frame carries whatever code it is given.
    QTest::newRow("read slot 10 goes as code 0") << readFrame(0) << QByteArray("\x52\x00", 2);
    QTest::newRow("delete slot 9") << deleteFrame(9) << QByteArray("\x44\x09", 2);
    QTest::newRow("delete slot 10") << deleteFrame(0) << QByteArray("\x44\x00", 2);
    // A write frame is 0x57, the slot, the text length, the text bytes, then the checksum. For
    // "abc" that is length 3 and checksum 0x26, as in the checksum table.
    QTest::newRow("write abc to slot 3")
        << writeFrame(3, QStringLiteral("abc")) << QByteArray("\x57\x03\x03\x61\x62\x63\x26", 7);
    // Empty text: length 0, no text bytes, and a checksum of 0.
    QTest::newRow("write empty text")
        << writeFrame(0, QString()) << QByteArray("\x57\x00\x00\x00", 4);
    // Two characters give two bytes, so the length is 2, and 0xC4 + 0xE0 = 0x1A4 wraps to a
    // checksum of 0xA4.
    QTest::newRow("write cyrillic as one byte each")
        << writeFrame(1, QStringLiteral("Да")) << QByteArray("\x57\x01\x02\xC4\xE0\xA4", 6);
    const QString full(kMaxMessageLength, QLatin1Char('z'));
    // The length 250 is 0xFA. The checksum is 250 × 122 = 30500, and 30500 mod 256 = 36.
    QTest::newRow("write 250 characters")
        << writeFrame(5, full)
        << QByteArray("\x57\x05\xFA", 3) + encodeMessage(full) + char(250 * 'z' % 256);
    // clang-format on
}

void ProtocolTest::framesCarryRawBytes() {
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, bytes);
    // Compared as spaced hex, so a failure prints both byte sequences readably.
    QCOMPARE(frame.toHex(' '), bytes.toHex(' '));
}

void ProtocolTest::onlyASingleCapitalOIsAYes_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("yes");
    QTest::newRow("O") << QByteArray("O") << true;
    QTest::newRow("OK") << QByteArray("OK") << false;
    QTest::newRow("o") << QByteArray("o") << false;
    QTest::newRow("O then more") << QByteArray("OO") << false;
    // The explicit length keeps the leading zero byte, which a plain string literal would end at.
    QTest::newRow("zero byte then O") << QByteArray("\0O", 2) << false;
    QTest::newRow("other byte") << QByteArray("E") << false;
    QTest::newRow("nothing") << QByteArray() << false;
    // clang-format on
}

void ProtocolTest::onlyASingleCapitalOIsAYes() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, yes);
    QCOMPARE(isAcknowledge(reply), yes);
}

// The first character is the status and the rest is the text; only a capital F counts as active.
// An empty reply gives empty parts and is inactive.
void ProtocolTest::readReplySplitsIntoStatusAndText_data() {
    // clang-format off
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("active");
    QTest::newRow("active") << QStringLiteral("Fhello") << QStringLiteral("F")
                            << QStringLiteral("hello") << true;
    QTest::newRow("small f is deleted")
        << QStringLiteral("fhello") << QStringLiteral("f") << QStringLiteral("hello") << false;
    QTest::newRow("other status is deleted")
        << QStringLiteral("D ab") << QStringLiteral("D") << QStringLiteral(" ab") << false;
    QTest::newRow("empty reply") << QString() << QString() << QString() << false;
    // clang-format on
}

void ProtocolTest::readReplySplitsIntoStatusAndText() {
    QFETCH(QString, reply);
    QFETCH(QString, status);
    QFETCH(QString, text);
    QFETCH(bool, active);
    const StoredMessage message = splitReadReply(reply);
    QCOMPARE(message.status, status);
    QCOMPARE(message.text, text);
    QCOMPARE(message.isActive(), active);
}

// Trailing spaces and zero characters are dropped. Leading and inner spaces stay, and a full
// 250-character slot is returned whole.
void ProtocolTest::paddingIsDroppedFromTheEndOnly_data() {
    // clang-format off
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("spaces") << QStringLiteral("Hello") + QString(245, QLatin1Char(' ')) << "Hello";
    QTest::newRow("nul bytes") << QStringLiteral("Hi") + QString(248, QChar(u'\0')) << "Hi";
    QTest::newRow("empty slot") << QString(250, QLatin1Char(' ')) << "";
    QTest::newRow("inner and leading spaces stay") << QStringLiteral("  a  b   ") << "  a  b";
    QTest::newRow("full slot") << QString(250, QLatin1Char('x')) << QString(250, QLatin1Char('x'));
    // clang-format on
}

void ProtocolTest::paddingIsDroppedFromTheEndOnly() {
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QCOMPARE(withoutPadding(stored), text);
}

QTEST_APPLESS_MAIN(ProtocolTest)
#include "tst_protocol.moc"
