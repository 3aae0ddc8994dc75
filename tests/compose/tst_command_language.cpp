// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/command_language.h"

#include <QTest>

#include <optional>

using namespace lumora;

// Tests of MakeFragment and of the effect and content-kind lists with their lookups by name; none
// needs a widget, so no QApplication is made.
class CommandLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void fragment_data();
    void fragment();
    void listsHoldTheirEntriesInOrder();
    void entriesAreFoundByTextOrShortName_data();
    void entriesAreFoundByTextOrShortName();
    void everyShortNameFindsItsOwnEntry();
};

void CommandLanguageTest::fragment_data() {
    // clang-format off
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("wait");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("expected");

    // The display's own worked examples.
    QTest::newRow("running clock wait 0") << 1 << 1 << 0 << "" << "^A `Ahh:mm";
    // With a wait of 5, the text holds two parts joined by ^D and ends in the suffix ^05; with a
    // wait of 0, the row above expects one part and no suffix.
    QTest::newRow("running clock wait 5") << 1 << 1 << 5 << "" << "^A   `Ahh:mm ^D  `Ahh:mm ^05";
    QTest::newRow("move down anim clock wait 5")
        << 3 << 3 << 5 << "" << "^L`Ahh:mm:ss^d`Ahh:mm:ss^05";
    QTest::newRow("move up day wait 12") << 2 << 11 << 12 << "" << "^U`Edd^12";
    QTest::newRow("clear all clock wait 0") << 6 << 1 << 0 << "" << "^P`Ahh:mm";
    QTest::newRow("up/down custom wait 12") << 4 << 15 << 12 << "hello" << "^Rhello^12";
    QTest::newRow("running month wait 99")
        << 1 << 10 << 99 << "" << "^A  `Bdd `Cmmm ^D `Bdd `Cmmm ^99";
    // Content 15 with an empty custom text leaves only the effect code and its space.
    QTest::newRow("running empty custom") << 1 << 15 << 0 << "" << "^A ";

    // Wait boundaries: a non-empty suffix is always three characters.
    QTest::newRow("wait 1") << 5 << 12 << 1 << "" << "^P`Dddd^01";
    QTest::newRow("wait 9") << 5 << 12 << 9 << "" << "^P`Dddd^09";
    QTest::newRow("wait 10") << 5 << 12 << 10 << "" << "^P`Dddd^10";
    // In these rows only waits from 1 to 99 get a suffix, padded to two digits as in ^01 and ^09.
    // A wait of 100 or -1 gets none, yet the text still holds its second part after ^D.
    QTest::newRow("wait 100 has no suffix but the long form") << 2 << 2 << 100 << ""
                                                              << "^U`Ahh:mm:ss^D`Ahh:mm:ss";
    QTest::newRow("wait -1 has no suffix but the long form") << 2 << 2 << -1 << ""
                                                             << "^U`Ahh:mm:ss^D`Ahh:mm:ss";
    QTest::newRow("temperature two parts") << 2 << 13 << 3 << "" << "^U`1 `G-xx,x`2 C^D`1 `G-xx,x`2 C^03";

    // The two parts of every other kind that has them, as the content table spells them out.
    QTest::newRow("clock and day, wait 7") << 4 << 4 << 7 << "" << "^R`Ahh:mm `Edd^D`Ahh:mm `Edd^07";
    QTest::newRow("date dd.mm, wait 15") << 2 << 5 << 15 << "" << "^U  `Bdd.mm ^D  `Bdd.mm ^15";
    QTest::newRow("date and day, wait 1") << 3 << 6 << 1 << "" << "^L`Bdd.mm `Edd^D`Bdd.mm `Edd^01";
    QTest::newRow("date dd.mm.yy, wait 42") << 5 << 7 << 42 << "" << "^P`Bdd.mm.yy^D`Bdd.mm.yy^42";
    QTest::newRow("date dd/mm, wait 9") << 1 << 8 << 9 << "" << "^A   `Bdd/mm ^D  `Bdd/mm ^09";
    QTest::newRow("date dd/mm/yy, wait 60") << 6 << 9 << 60 << "" << "^P`Bdd/mm/yy^D`Bdd/mm/yy^60";
    QTest::newRow("inside temperature, wait 2")
        << 1 << 14 << 2 << "" << "^A `0 `F-xx,x`2 C^D`0 `F-xx,x`2 C^02";

    // Values outside the lists give empty pieces.
    QTest::newRow("effect 0") << 0 << 7 << 0 << "" << "`Bdd.mm.yy";
    QTest::newRow("effect 7") << 7 << 7 << 0 << "" << "`Bdd.mm.yy";
    // Content 0 falls outside 1 to 15, so only the effect code, its space and the suffix ^04
    // remain. Content 16 with a wait of 0 leaves "^U" alone.
    QTest::newRow("content 0") << 1 << 0 << 4 << "" << "^A ^04";
    QTest::newRow("content 16") << 2 << 16 << 0 << "" << "^U";

    // The custom text is taken as it stands, codes and all, whatever the wait.
    QTest::newRow("custom with codes") << 1 << 15 << 20 << "a^b`c ^" << "^A a^b`c ^^20";
    QTest::newRow("custom ignored for other kinds") << 1 << 12 << 0 << "xyz" << "^A `Dddd";
    // clang-format on
}

void CommandLanguageTest::fragment() {
    QFETCH(int, effect);
    QFETCH(int, content);
    QFETCH(int, wait);
    QFETCH(QString, custom);
    QFETCH(QString, expected);
    // The whole string is compared, so every space and the position of each code count.
    QCOMPARE(MakeFragment(effect, content, wait, custom), expected);
}

// There are six effects and fifteen content kinds, numbered from 1 in list order, so an entry's
// value is its index plus one.
void CommandLanguageTest::listsHoldTheirEntriesInOrder() {
    QCOMPARE(effects().size(), size_t(6));
    QCOMPARE(contentKinds().size(), size_t(15));
    for (size_t i = 0; i < effects().size(); ++i)
        QCOMPARE(effects()[i].value, int(i + 1));
    for (size_t i = 0; i < contentKinds().size(); ++i)
        QCOMPARE(contentKinds()[i].value, int(i + 1));
    // Index 14 is the fifteenth kind, value 15, the one the custom rows of fragment_data use.
    QCOMPARE(QString::fromLatin1(contentKinds()[14].entryText), QStringLiteral("Custom text:"));
}

void CommandLanguageTest::entriesAreFoundByTextOrShortName_data() {
    // clang-format off
    QTest::addColumn<bool>("isEffect");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<int>>("value");

    // These rows expect a match on either the entry's text or its short name, ignoring case and
    // surrounding spaces, and no value when nothing matches.
    QTest::newRow("effect by its text") << true << "Move Up/Down" << std::optional<int>(4);
    QTest::newRow("effect, any case") << true << "CLEAR ALL" << std::optional<int>(6);
    QTest::newRow("effect by short name") << true << "running" << std::optional<int>(1);
    // Looking up a content kind's name among the effects finds nothing, because the two lists are
    // searched apart.
    QTest::newRow("a content kind is no effect") << true << "custom" << std::optional<int>();
    QTest::newRow("content by its text") << false << "Outside Temp." << std::optional<int>(13);
    QTest::newRow("dots and slashes differ") << false << "date-dd/mm" << std::optional<int>(8);
    QTest::newRow("the other one") << false << "Date-DD.MM" << std::optional<int>(5);
    QTest::newRow("spaces around") << false << " clock-hh-mm " << std::optional<int>(1);
    // "clock" alone matches no entry, so a name must match whole and not as a prefix.
    QTest::newRow("no such content") << false << "clock" << std::optional<int>();
    QTest::newRow("empty") << false << "" << std::optional<int>();
    // clang-format on
}

void CommandLanguageTest::entriesAreFoundByTextOrShortName() {
    QFETCH(bool, isEffect);
    QFETCH(QString, name);
    QFETCH(std::optional<int>, value);
    // Both lookups return std::optional<int>, so the comparison checks whether a value was found
    // as well as what it is.
    QCOMPARE(isEffect ? effectNamed(name) : contentKindNamed(name), value);
}

// Every entry's short name must lead back to its own value, so two entries sharing a short name
// would fail here.
void CommandLanguageTest::everyShortNameFindsItsOwnEntry() {
    for (const EffectEntry& effect : effects())
        QCOMPARE(effectNamed(QLatin1String(effect.shortName)), std::optional<int>(effect.value));
    for (const ContentKind& kind : contentKinds())
        QCOMPARE(contentKindNamed(QLatin1String(kind.shortName)), std::optional<int>(kind.value));
}

QTEST_APPLESS_MAIN(CommandLanguageTest)
#include "tst_command_language.moc"
