// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/code_page.h"
#include "compose/command_language.h"
#include "compose/presets.h"
#include "led/frame_motion.h"
#include "led/message_interpreter.h"

#include <QTest>

using namespace lumora::led;
using lumora::decodeMessage;
using lumora::encodeMessage;
using lumora::MakeFragment;

namespace {

// The panel is eight characters wide. kPanelDots is its width in dot columns, one cell of
// kCellWidth columns per character.
constexpr int kCharacters = 8;
constexpr int kPanelDots = kCharacters * kCellWidth;

// A Tuesday, three seconds into the minute; the thermometers at their defaults.
const Readings kFixed{QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)), -4.5, 21.5};

// A frame as the panel plays it: its effect, what it shows and how long it takes.
struct Played {
    Effect effect;
    QString shown;
    int durationMs;
    // The defaulted == lets QCOMPARE compare whole lists of played frames, field by field.
    friend bool operator==(const Played&, const Played&) = default;
};

// QTest finds this overload by name and uses it to print both sides of a failed comparison of
// Played values.
char* toString(const Played& played) {
    return QTest::toString(QStringLiteral("(effect %1, \"%2\", %3 ms)")
                               .arg(int(played.effect))
                               .arg(played.shown)
                               .arg(played.durationMs));
}

// How long running text of this many characters takes to cross the panel, plus its wait.
int running(int characters, int waitMs = 0) {
    // Running text comes in from the right edge and moves one dot every kRunningStepMs until its
    // last column has gone off the left edge. That takes the panel's width plus the text's own
    // width in steps. For example, "Hello" takes kPanelDots + 5·kCellWidth steps.
    return (kPanelDots + characters * kCellWidth) * kRunningStepMs + waitMs;
}

// How long it takes to come to rest, when still text follows it and it does not leave.
int runningIn(int characters) {
    // The run stops once the text's left edge reaches the panel's left edge, which takes
    // kPanelDots steps. Text wider than the panel moves on until its right end is in, which takes
    // its own width in steps; std::max picks the longer of the two.
    return std::max(kPanelDots, characters * kCellWidth) * kRunningStepMs;
}

// A moving frame takes one step per panel row, until the text has come fully into place.
constexpr int kMove = kPanelRows * kMoveStepMs;

// Each frame is summed up as seen on the eight-character panel at kFixed. decodeMessage turns the
// display bytes back into text, so the expectations can be written as readable strings.
QList<Played> played(const QList<Frame>& frames) {
    QList<Played> result;
    for (const Frame& frame : frames)
        result.append({frame.effect, decodeMessage(shownText(frame, kFixed)),
                       frameDurationMs(frame, kCharacters, kFixed)});
    return result;
}

// Text is turned into the display's code-page bytes, so that rows with Cyrillic or with fragments
// built by MakeFragment feed the interpreter the bytes the display would get.
QByteArray bytes(const QString& text) {
    return encodeMessage(text);
}

// The three note texts must match the interpreter's wording exactly, because the notes are
// compared with QCOMPARE.
QString noCode(const QString& code) {
    return QStringLiteral("\"%1\" is no code the display is known to take: shown as text.")
        .arg(code);
}

QString noContentCode(const QString& code) {
    return QStringLiteral("\"%1\" is no content code the display is known to take: shown as text.")
        .arg(code);
}

QString waitsForNothing(const QString& code) {
    return QStringLiteral("\"%1\" waits with nothing before it to hold: shown as text.").arg(code);
}

// The panel with the text placed `left` dots from the left edge; `rows` > 0 lowers it by that
// many rows (coming up from below), < 0 raises it (coming down from above). The display fills
// in clocks and dates with a plain zero.
DotPicture placed(const QByteArray& text, int left, int rows = 0, Zero zero = Zero::Slashed) {
    // The picture starts dark. textColumns gives one byte per dot column of the text, drawn with
    // the chosen kind of zero.
    DotPicture picture = darkPanel(kCharacters);
    const QList<quint8> columns = textColumns(text, zero);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const qsizetype x = left + i;
        // Columns that fall left of the panel (x < 0) or past its right edge are dropped. This is
        // how text that is partly outside the panel is cut.
        if (x < 0 || x >= picture.columns.size())
            continue;
        // A left shift moves the text down by `rows` and a right shift moves it up. The 0x7F mask
        // keeps the low seven bits of each column, so dots shifted past them are lost.
        picture.columns[x] = quint8((rows >= 0 ? columns[i] << rows : columns[i] >> -rows) & 0x7F);
    }
    return picture;
}

Frame onlyFrame(const QByteArray& message) {
    const Interpretation interpretation = interpretMessage(message);
    // A message with no frames gives a default-constructed Frame, because QList::value returns one
    // for an index that is out of range.
    return interpretation.frames.value(0);
}

} // namespace

// The declaration lets QList<Played> serve as a column type for QTest data rows.
Q_DECLARE_METATYPE(QList<Played>)

class MessageInterpreterTest : public QObject {
    Q_OBJECT
private slots:
    void framesOfAMessage_data();
    void framesOfAMessage();
    void everyContentKindAsAddWritesIt_data();
    void everyContentKindAsAddWritesIt();
    void panelAlongAFrame_data();
    void panelAlongAFrame();
    void moveUpDownBringsEveryOtherColumnFromTheOtherSide();
    void animatedSecondsRollOnlyTheChangedCharacters();
    void thermometersShowSignAndOneDecimal_data();
    void thermometersShowSignAndOneDecimal();
    void runningTextStopsWhereTheHoldShowsIt_data();
    void runningTextStopsWhereTheHoldShowsIt();
    void clocksAndDatesDrawAPlainZero();
    void notesSayWhatThePanelCuts_data();
    void notesSayWhatThePanelCuts();
    void presetsPlayWithoutANote();
};

void MessageInterpreterTest::framesOfAMessage_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QList<Played>>("frames");
    QTest::addColumn<QStringList>("notes");

    // Each effect; the space behind "^A" belongs to the code.
    QTest::newRow("running") << QByteArray("^A Hello")
        << QList<Played>{{Effect::Running, "Hello", running(5)}} << QStringList();
    QTest::newRow("move up") << QByteArray("^UHi")
        << QList<Played>{{Effect::MoveUp, "Hi", kMove}} << QStringList();
    // "^02" adds a two-second hold after the move, so the frame lasts kMove + 2000 ms.
    QTest::newRow("move down") << QByteArray("^LHi^02")
        << QList<Played>{{Effect::MoveDown, "Hi", kMove + 2000}} << QStringList();
    QTest::newRow("move up/down") << QByteArray("^RHi")
        << QList<Played>{{Effect::MoveUpDown, "Hi", kMove}} << QStringList();
    QTest::newRow("static without a wait stays a second") << QByteArray("^PHi")
        << QList<Played>{{Effect::Static, "Hi", kStillWithoutWaitMs}} << QStringList();
    // The Add fragment used here gives a running clock followed by the same clock held for 5 s.
    // The run only comes to rest (runningIn) because still text follows it, and both frames show
    // the clock padded to the panel's eight characters.
    QTest::newRow("running, then the same still: it stops where the still one stands")
        << bytes(MakeFragment(1, 1, 5, {}))
        << QList<Played>{{Effect::Running, "  09:07 ", runningIn(8)},
                         {Effect::Still, "  09:07 ", 5000}} << QStringList();
    // 13 characters are wider than the panel, so runningIn(13) is the text's own width in steps.
    // The still frame that follows shows only its date.
    QTest::newRow("running wider than the panel, then still: it stops with its end in")
        << QByteArray("^A  `Dddd `Bdd.mm.yy^D`Bdd.mm.yy^01")
        << QList<Played>{{Effect::Running, " Tue 05.03.24", runningIn(13)},
                         {Effect::Still, "05.03.24", 1000}} << QStringList();
    // The wait belongs to the run. It comes to rest and holds for 2 s before the static frame,
    // which has no wait of its own and so lasts kStillWithoutWaitMs.
    QTest::newRow("running with a wait, then static") << QByteArray("^A Hi^02^PHo")
        << QList<Played>{{Effect::Running, "Hi", runningIn(2) + 2000},
                         {Effect::Static, "Ho", kStillWithoutWaitMs}} << QStringList();
    // Moving text does not count as still text, so the run crosses the whole panel (running, not
    // runningIn) and adds no hold.
    QTest::newRow("running, then moving: it leaves") << QByteArray("^A Hi^UHo")
        << QList<Played>{{Effect::Running, "Hi", running(2)}, {Effect::MoveUp, "Ho", kMove}}
        << QStringList();
    // The clock is read at kFixed, which is second 03 of the minute.
    QTest::newRow("moving in, then animated seconds") << QByteArray("^U`Ahh:mm:ss^d`Ahh:mm:ss^04")
        << QList<Played>{{Effect::MoveUp, "09:07:03", kMove},
                         {Effect::AnimatedSeconds, "09:07:03", 4000}} << QStringList();
    QTest::newRow("empty message") << QByteArray() << QList<Played>() << QStringList();
    // The space behind ^A is part of the code, so nothing is shown. The run still takes kPanelDots
    // steps.
    QTest::newRow("an effect with nothing to show") << QByteArray("^A ")
        << QList<Played>{{Effect::Running, "", running(0)}} << QStringList();
    QTest::newRow("preset 10, wider than the panel") << QByteArray("^A  Zandor 2010:-))^02")
        << QList<Played>{{Effect::Running, " Zandor 2010:-))", running(16, 2000)}}
        << QStringList();

    // Waits.
    QTest::newRow("wait 12") << QByteArray("^P Hi^12")
        << QList<Played>{{Effect::Static, " Hi", 12000}} << QStringList();
    // An explicit ^00 gives a 0 ms frame, which is different from having no wait at all, where the
    // frame lasts kStillWithoutWaitMs.
    QTest::newRow("wait 0 written by hand") << QByteArray("^PHi^00^PHo")
        << QList<Played>{{Effect::Static, "Hi", 0},
                         {Effect::Static, "Ho", kStillWithoutWaitMs}} << QStringList();
    // A wait ends a frame, and the text after it keeps the last effect. So B moves up again, with
    // no hold.
    QTest::newRow("text after a wait goes on with the effect") << QByteArray("^UA^01B")
        << QList<Played>{{Effect::MoveUp, "A", kMove + 1000}, {Effect::MoveUp, "B", kMove}}
        << QStringList();
    // Text before any effect code runs. It comes to rest because the ^D frame that follows is
    // still.
    QTest::newRow("text before any effect runs") << QByteArray("Hello^D`Edd")
        << QList<Played>{{Effect::Running, "Hello", runningIn(5)},
                         {Effect::Still, "Tu", kStillWithoutWaitMs}} << QStringList();

    // Custom text holding carets and grave accents that are no codes.
    QTest::newRow("carets and graves as text") << QByteArray("^A a^b`c 2^3 x^")
        << QList<Played>{{Effect::Running, "a^b`c 2^3 x^", running(12)}}
        << QStringList{noCode("^b"), noContentCode("`c"), noCode("^3"), noCode("^")};
    // Code letters are case-sensitive: ^a is not a code, and its characters are shown as text.
    QTest::newRow("a code letter of the wrong case") << QByteArray("^aX")
        << QList<Played>{{Effect::Running, "^aX", running(3)}} << QStringList{noCode("^a")};
    QTest::newRow("Cyrillic") << bytes("^A Привет, мир")
        << QList<Played>{{Effect::Running, "Привет, мир", running(11)}} << QStringList();

    // Codes cut short or in odd places.
    QTest::newRow("content code cut short") << QByteArray("^P`Ahh")
        << QList<Played>{{Effect::Static, "`Ahh", kStillWithoutWaitMs}}
        << QStringList{noContentCode("`A")};
    QTest::newRow("grave at the end") << QByteArray("^Px`")
        << QList<Played>{{Effect::Static, "x`", kStillWithoutWaitMs}}
        << QStringList{noContentCode("`")};
    QTest::newRow("wait with one digit") << QByteArray("^P^5x")
        << QList<Played>{{Effect::Static, "^5x", kStillWithoutWaitMs}} << QStringList{noCode("^5")};
    // A wait with no frame before it to hold becomes text of the default running frame, which
    // comes to rest before the static X.
    QTest::newRow("wait at the start") << QByteArray("^05^PX")
        << QList<Played>{{Effect::Running, "^05", runningIn(3)},
                         {Effect::Static, "X", kStillWithoutWaitMs}}
        << QStringList{waitsForNothing("^05")};
    // The second wait has nothing left to hold. It becomes the text of a new static frame with no
    // wait.
    QTest::newRow("two waits in a row") << QByteArray("^PX^01^02")
        << QList<Played>{{Effect::Static, "X", 1000}, {Effect::Static, "^02", kStillWithoutWaitMs}}
        << QStringList{waitsForNothing("^02")};
    // The same bad byte appears twice but gives one note. The byte itself is still shown.
    QTest::newRow("a byte that is no character, noted once") << QByteArray("^P\x01-\x01")
        << QList<Played>{{Effect::Static, "\x01-\x01", kStillWithoutWaitMs}}
        << QStringList{"Byte 0x01 is no character: shown as a box."};
    // clang-format on
}

// Each row checks both the frames and the notes, so a case that plays correctly but notes the
// wrong thing still fails.
void MessageInterpreterTest::framesOfAMessage() {
    QFETCH(QByteArray, message);
    QFETCH(QList<Played>, frames);
    QFETCH(QStringList, notes);
    const Interpretation interpretation = interpretMessage(message);
    QCOMPARE(played(interpretation.frames), frames);
    QCOMPARE(interpretation.notes, notes);
}

void MessageInterpreterTest::everyContentKindAsAddWritesIt_data() {
    // clang-format off
    QTest::addColumn<int>("content");
    QTest::addColumn<QString>("shown");

    // The content numbers 1 to 14 as Add writes them, each shown as the static text expected at
    // kFixed.
    QTest::newRow("Clock (hh:mm)")         << 1  << "09:07";
    QTest::newRow("Clock (hh:mm:ss)")      << 2  << "09:07:03";
    QTest::newRow("Anim clock (hh:mm:ss)") << 3  << "09:07:03";
    QTest::newRow("Clock (hh:mm day)")     << 4  << "09:07 Tu";
    QTest::newRow("Date (dd.mm)")          << 5  << "05.03";
    QTest::newRow("Date (dd.mm day)")      << 6  << "05.03 Tu";
    QTest::newRow("Date (dd.mm.yy)")       << 7  << "05.03.24";
    QTest::newRow("Date (dd/mm)")          << 8  << "05/03";
    QTest::newRow("Date (dd/mm/yy)")       << 9  << "05/03/24";
    QTest::newRow("Date (dd Month)")       << 10 << "05 Mar";
    QTest::newRow("Day (2 lett.)")         << 11 << "Tu";
    QTest::newRow("Day (3 lett.)")         << 12 << "Tue";
    // A negative reading puts a space where the plus sign would be, so the field stays five
    // characters wide before the degree sign.
    QTest::newRow("Outside Temp.")         << 13 << " -4,5° C";
    QTest::newRow("Inside Temp.")          << 14 << "+21,5° C";
    // clang-format on
}

void MessageInterpreterTest::everyContentKindAsAddWritesIt() {
    QFETCH(int, content);
    QFETCH(QString, shown);
    const int staticEffect = 5;
    // With a wait of 0, the single static frame is expected to last kStillWithoutWaitMs and to
    // raise no note.
    const Interpretation interpretation =
        interpretMessage(encodeMessage(MakeFragment(staticEffect, content, 0, {})));
    QCOMPARE(played(interpretation.frames),
             (QList<Played>{{Effect::Static, shown, kStillWithoutWaitMs}}));
    QVERIFY(interpretation.notes.isEmpty());
}

void MessageInterpreterTest::panelAlongAFrame_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<DotPicture>("picture");

    // The time running text needs to travel from beyond the right edge to the left edge.
    const int in = kPanelDots * kRunningStepMs;
    // At 0 ms the text stands just beyond the right edge, so every panel column is still dark.
    QTest::newRow("running starts dark") << QByteArray("^A Hi^02") << 0 << placed("Hi", kPanelDots);
    QTest::newRow("running one step in") << QByteArray("^A Hi^02") << kRunningStepMs
                                         << placed("Hi", kPanelDots - 1);
    // One millisecond before the two-second hold ends, the text still stands at the left edge.
    // After the hold it moves on at one dot per step, so three steps later it stands at -3.
    QTest::newRow("running waits at the left edge") << QByteArray("^A Hi^02") << in + 1999
                                                    << placed("Hi", 0);
    QTest::newRow("running leaves after the wait") << QByteArray("^A Hi^02") << in + 2000 + 3 * kRunningStepMs
                                                   << placed("Hi", -3);
    // The test expects this moment to fall within the one-second hold, with the text's last column
    // at the panel's right edge, so its left edge lies off the panel.
    QTest::newRow("long running text waits with its end in")
        << QByteArray("^A 0123456789^01") << (kPanelDots + 12) * kRunningStepMs + 500
        << placed("0123456789", kPanelDots - 10 * kCellWidth);
    // At 0 ms the text sits seven rows low, so all of it is outside the panel. Each kMoveStepMs
    // raises it one row: three steps later it is four rows low.
    QTest::newRow("moving up starts dark") << QByteArray("^UHi") << 0 << placed("Hi", 0, 7);
    QTest::newRow("moving up, three rows in") << QByteArray("^UHi") << 3 * kMoveStepMs
                                              << placed("Hi", 0, 4);
    QTest::newRow("moving down, three rows in") << QByteArray("^LHi") << 3 * kMoveStepMs
                                                << placed("Hi", 0, -4);
    QTest::newRow("moved in place") << QByteArray("^LHi^01") << kMove << placed("Hi", 0);
    // Static text wider than the panel shows only its first eight characters.
    QTest::newRow("static text wider than the panel is cut")
        << QByteArray("^P0123456789") << 0 << placed("01234567", 0);
    // clang-format on
}

void MessageInterpreterTest::panelAlongAFrame() {
    QFETCH(QByteArray, message);
    QFETCH(int, elapsedMs);
    QFETCH(DotPicture, picture);
    QCOMPARE(framePicture(onlyFrame(message), elapsedMs, kCharacters, kFixed), picture);
}

void MessageInterpreterTest::moveUpDownBringsEveryOtherColumnFromTheOtherSide() {
    // Three steps into an up-and-down move, even columns match text coming up from below and odd
    // columns match text coming down from above.
    const DotPicture picture =
        framePicture(onlyFrame("^RHi"), 3 * kMoveStepMs, kCharacters, kFixed);
    const DotPicture fromBelow = placed("Hi", 0, 4);
    const DotPicture fromAbove = placed("Hi", 0, -4);
    for (qsizetype x = 0; x < picture.columns.size(); ++x)
        QCOMPARE(picture.columns[x], (x % 2 == 0 ? fromBelow : fromAbove).columns[x]);
}

// The clock is read two roll steps past kFixed, at elapsed 0 ms, while the seconds go from 02 to
// 03. Only the last character is expected to differ from the settled clock: the old 2 has moved up
// two rows and the new 3 comes in six rows low.
void MessageInterpreterTest::animatedSecondsRollOnlyTheChangedCharacters() {
    const Frame frame = onlyFrame("^d`Ahh:mm:ss");
    const int twoRows = 2 * kRollStepMs;
    Readings rolling = kFixed;
    rolling.now = kFixed.now.addMSecs(twoRows);
    const DotPicture picture = framePicture(frame, 0, kCharacters, rolling);

    // Filled-in clock digits use the plain zero.
    DotPicture expected = placed("09:07:03", 0, 0, Zero::Plain);
    const QList<quint8> before = textColumns("2");
    const QList<quint8> after = textColumns("3");
    const qsizetype lastCell = 7 * kCellWidth;
    for (qsizetype x = 0; x < kCellWidth; ++x)
        expected.columns[lastCell + x] = quint8((before[x] >> 2 | after[x] << 6) & 0x7F);
    QCOMPARE(picture, expected);

    // After kPanelRows + 1 roll steps the roll is over, and the picture is the plain settled
    // clock.
    rolling.now = kFixed.now.addMSecs((kPanelRows + 1) * kRollStepMs);
    QCOMPARE(framePicture(frame, 0, kCharacters, rolling), placed("09:07:03", 0, 0, Zero::Plain));
}

void MessageInterpreterTest::thermometersShowSignAndOneDecimal_data() {
    // clang-format off
    QTest::addColumn<double>("celsius");
    QTest::addColumn<QByteArray>("shown");

    // Each row shows the expected format: a comma before one rounded decimal, a sign even at zero,
    // and five characters in all, so -0.06 becomes " -0,1". Values beyond two digits stop at
    // -99,9.
    QTest::newRow("below zero")         << -4.5   << QByteArray(" -4,5");
    QTest::newRow("two digits")         << 21.54  << QByteArray("+21,5");
    QTest::newRow("rounded")            << -0.06  << QByteArray(" -0,1");
    QTest::newRow("zero")               << 0.0    << QByteArray(" +0,0");
    QTest::newRow("beyond two digits")  << -150.0 << QByteArray("-99,9");
    // clang-format on
}

void MessageInterpreterTest::thermometersShowSignAndOneDecimal() {
    QFETCH(double, celsius);
    QFETCH(QByteArray, shown);
    // The same value is given to both thermometers, so the two fields must format it the same way.
    const Readings readings{kFixed.now, celsius, celsius};
    QCOMPARE(fieldText(Field::OutsideTemperature, readings), shown);
    QCOMPARE(fieldText(Field::InsideTemperature, readings), shown);
}

void MessageInterpreterTest::runningTextStopsWhereTheHoldShowsIt_data() {
    QTest::addColumn<QByteArray>("message");
    // Add's running forms with a wait: the running text, then the same text held.
    for (const int content : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}) {
        // Each row is named by its fragment's text. The wait of 5 makes the running text come to
        // rest and be held.
        const QString fragment = MakeFragment(1, content, 5, {});
        QTest::newRow(qPrintable(fragment)) << bytes(fragment);
    }
    for (const int preset : {6, 7, 8, 9})
        QTest::newRow(qPrintable(QStringLiteral("preset %1").arg(preset)))
            << QByteArray(lumora::presetMessages()[std::size_t(preset - 1)]);
}

// Where running text is followed by still text, the panel goes from the run to the still text
// with no dark picture between and nothing jumping: the run's next step would be the still
// text's first picture.
void MessageInterpreterTest::runningTextStopsWhereTheHoldShowsIt() {
    QFETCH(QByteArray, message);
    // Half a second into the minute's third second: no second is rolling in.
    const Readings readings{kFixed.now.addMSecs(500), -4.5, 21.5};
    const QList<Frame> frames = interpretMessage(message).frames;
    int pairs = 0;
    // Only a running frame directly followed by still text is checked. The other frames in a row
    // are left alone.
    for (qsizetype i = 0; i + 1 < frames.size(); ++i) {
        if (frames[i].effect != Effect::Running || !isStill(frames[i + 1].effect))
            continue;
        ++pairs;
        // The run's last picture is one step from rest; its next step is the still text.
        const int end = frameDurationMs(frames[i], kCharacters, readings);
        // One millisecond before the end, the run must still show text. A dark panel here would
        // mean the text had left the panel before the still frame appeared.
        QVERIFY(framePicture(frames[i], end - 1, kCharacters, readings) != darkPanel(kCharacters));
        QCOMPARE(framePicture(frames[i], end, kCharacters, readings),
                 framePicture(frames[i + 1], 0, kCharacters, readings));
    }
    // Every row must hold at least one such pair, otherwise the row would pass without checking
    // anything.
    QVERIFY(pairs > 0);
}

void MessageInterpreterTest::clocksAndDatesDrawAPlainZero() {
    // The first cell is a 0 typed by hand, drawn with the default slashed zero. The second cell is
    // the first digit of the day (05 at kFixed), filled in by the display and drawn plain.
    const DotPicture picture = framePicture(onlyFrame("^P0`Bdd"), 0, kCharacters, kFixed);
    const QList<quint8> typed = picture.columns.mid(0, kCellWidth);
    const QList<quint8> filledIn = picture.columns.mid(kCellWidth, kCellWidth);
    QCOMPARE(typed, textColumns("0"));
    QCOMPARE(filledIn, textColumns("0", Zero::Plain));
    QVERIFY(typed != filledIn);
}

void MessageInterpreterTest::notesSayWhatThePanelCuts_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QStringList>("notes");

    const auto cut = [](const QString& source, int characters) {
        return QStringLiteral("\"%1\" is wider than the panel's %2 characters: cut at its right "
                              "edge.").arg(source).arg(characters);
    };
    // When the cut text starts the message, the note quotes the message with its effect code.
    // After a wait, it quotes only the text that follows the wait.
    QTest::newRow("static") << QByteArray("^PGood morning") << 8
        << QStringList{cut("^PGood morning", 8)};
    QTest::newRow("still text after a wait") << QByteArray("^PHi^01Good morning") << 8
        << QStringList{cut("Good morning", 8)};
    // The thermometer field is counted at its shown width, which makes this text wider than eight
    // characters.
    QTest::newRow("moving down, a thermometer") << QByteArray("^L`0 `F-xx,x`2 C Tue") << 8
        << QStringList{cut("^L`0 `F-xx,x`2 C Tue", 8)};
    QTest::newRow("fits a wider panel") << QByteArray("^PGood morning") << 12 << QStringList();
    QTest::newRow("running text crosses the panel") << QByteArray("^A Good morning") << 8
        << QStringList();
    // Spaces at the end are not counted as cut text.
    QTest::newRow("spaces at the end are not cut text") << QByteArray("^PMorning     ") << 8
        << QStringList();
    // The interpreter's own notes come before the note about what the panel cuts.
    QTest::newRow("beside a note of the interpreter") << QByteArray("^PGood ^xmorning") << 8
        << QStringList{noCode("^x"), cut("^PGood ^xmorning", 8)};
    // clang-format on
}

void MessageInterpreterTest::notesSayWhatThePanelCuts() {
    QFETCH(QByteArray, message);
    QFETCH(int, characters);
    QFETCH(QStringList, notes);
    QCOMPARE(panelNotes(message, characters), notes);
}

// The composer's own presets are what the display is known to play, on its eight characters.
void MessageInterpreterTest::presetsPlayWithoutANote() {
    const auto presets = lumora::presetMessages();
    for (std::size_t index = 0; index < presets.size(); ++index) {
        // Each preset is checked on the eight-character panel. A failure is reported with the
        // preset's number counted from one.
        const QStringList notes = panelNotes(QByteArray(presets[index]), kCharacters);
        QVERIFY2(
            notes.isEmpty(),
            qPrintable(
                QStringLiteral("preset %1: %2").arg(index + 1).arg(notes.join(QLatin1Char(' ')))));
    }
}

QTEST_APPLESS_MAIN(MessageInterpreterTest)
#include "tst_message_interpreter.moc"
