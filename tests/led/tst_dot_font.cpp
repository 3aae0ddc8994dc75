// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/code_page.h"
#include "led/dot_font.h"

#include <QTest>

using namespace lumora::led;

namespace {

Glyph glyphOf(const QString& letter) {
    return glyph(quint8(lumora::encodeMessage(letter).at(0)));
}

// The first row from the top in which the letter's left column is lit: where its body starts.
int bodyTop(const Glyph& rows) {
    constexpr quint8 kLeftColumn = 1 << (kGlyphWidth - 1);
    for (int y = 0; y < kGlyphHeight; ++y) {
        if (rows[std::size_t(y)] & kLeftColumn)
            return y;
    }
    return kGlyphHeight;
}

} // namespace

class DotFontTest : public QObject {
    Q_OBJECT
private slots:
    void capitalsWithAMarkStandTallerThanSmallLetters_data();
    void capitalsWithAMarkStandTallerThanSmallLetters();
};

void DotFontTest::capitalsWithAMarkStandTallerThanSmallLetters_data() {
    QTest::addColumn<QString>("capital");
    QTest::addColumn<QString>("small");
    QTest::newRow("Ё") << QStringLiteral("Ё") << QStringLiteral("ё");
    QTest::newRow("Й") << QStringLiteral("Й") << QStringLiteral("й");
}

// A capital's body reaches up to just under its mark, above where a small letter starts, so
// that "Ёжик" does not read as "ёжик"; its mark is the small letter's, not a flat bar.
void DotFontTest::capitalsWithAMarkStandTallerThanSmallLetters() {
    QFETCH(QString, capital);
    QFETCH(QString, small);
    const Glyph big = glyphOf(capital);
    const Glyph little = glyphOf(small);
    QCOMPARE(bodyTop(big), 1);
    QVERIFY(bodyTop(little) > 1);
    QCOMPARE(big[0], little[0]);
}

QTEST_APPLESS_MAIN(DotFontTest)
#include "tst_dot_font.moc"
