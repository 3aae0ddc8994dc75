// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/message_interpreter.h"

#include "compose/code_page.h"

#include <QCoreApplication>

#include <string_view>

namespace lumora::led {
namespace {

constexpr char kCaret = '^';
constexpr char kGrave = '`';
// A wait is the caret and two digits, as in "^05".
constexpr qsizetype kWaitCodeLength = 3;

// The letter after a caret picks the effect. Letters are matched case by case, so "^D" and "^d"
// are different effects.
struct EffectCode {
    char letter;
    Effect effect;
};

// clang-format off
constexpr EffectCode kEffectCodes[] = {
    {'A', Effect::Running},
    {'U', Effect::MoveUp},
    {'L', Effect::MoveDown},
    {'R', Effect::MoveUpDown},
    {'P', Effect::Static},
    {'D', Effect::Still},
    {'d', Effect::AnimatedSeconds},
};

struct ContentCode {
    std::string_view text;
    // Empty for the thermometer marks, which say which sensor follows and draw nothing.
    std::optional<Field> field;
};

// Where one code begins another, the longer comes first. The space behind a thermometer mark
// belongs to the mark, as the space behind "^A" belongs to the effect.
constexpr ContentCode kContentCodes[] = {
    {"`Ahh:mm:ss", Field::TimeWithSeconds},
    {"`Ahh:mm",    Field::Time},
    {"`Bdd.mm.yy", Field::DayMonthYearDots},
    {"`Bdd.mm",    Field::DayMonthDots},
    {"`Bdd/mm/yy", Field::DayMonthYearSlash},
    {"`Bdd/mm",    Field::DayMonthSlash},
    {"`Bdd",       Field::DayOfMonth},
    {"`Cmmm",      Field::MonthName},
    {"`Edd",       Field::DayName},
    {"`Dddd",      Field::LongDayName},
    {"`G-xx,x",    Field::OutsideTemperature},
    {"`F-xx,x",    Field::InsideTemperature},
    {"`2",         Field::DegreeSign},
    {"`1 ",        std::nullopt},
    {"`1",         std::nullopt},
    {"`0 ",        std::nullopt},
    {"`0",         std::nullopt},
};
// clang-format on

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Walks the message once, with at_ as its position. At most one frame is open at a time: text and
// fields go into it, and an effect code, a wait or the end of the message closes it. It holds a
// reference to the message, so it must not outlive the array it reads.
class MessageReader {
public:
    explicit MessageReader(const QByteArray& message) : message_(message) {}

    // Every branch moves at_ forward by at least one byte, so the loop ends; the frame still open
    // at the end is closed before the result is handed over.
    Interpretation read() {
        while (at_ < message_.size()) {
            const char c = message_.at(at_);
            if (c == kCaret) {
                readCaret();
            } else if (c == kGrave) {
                readGrave();
            } else {
                // A control byte is still kept as text, so it takes a cell of the panel.
                if (quint8(c) < 0x20)
                    note(QCoreApplication::translate("MessageNotes",
                                                     "Byte 0x%1 is no character: shown as a box.")
                             .arg(quint8(c), 2, 16, QLatin1Char('0')));
                addText(QByteArray(1, c));
                ++at_;
            }
        }
        closeFrame();
        return std::move(result_);
    }

private:
    void readCaret() {
        // byteAt gives '\0' past the end, so a caret as the last byte matches no effect and no
        // wait and is noted as an unknown code.
        const char next = byteAt(at_ + 1);
        for (const EffectCode& code : kEffectCodes) {
            if (next != code.letter)
                continue;
            // Each effect code ends the frame before it, even when that frame holds nothing yet,
            // and the new frame's source starts at the caret.
            closeFrame();
            lastEffect_ = code.effect;
            openFrame();
            at_ += 2;
            // Only "^A" takes the space that follows it; after the other effect codes a space
            // stays in the text.
            if (code.effect == Effect::Running && byteAt(at_) == ' ')
                ++at_;
            return;
        }
        // Both bytes after the caret must be digits, so "^5x" is not a wait; it falls through to
        // the unknown-code path.
        if (isDigit(next) && isDigit(byteAt(at_ + 2))) {
            readWait();
            return;
        }
        // For "^Z" only the caret is taken here; the 'Z' is read as ordinary text on the next
        // pass.
        const QByteArray odd = message_.mid(at_, 2);
        note(QCoreApplication::translate(
                 "MessageNotes", "\"%1\" is no code the display is known to take: shown as text.")
                 .arg(decodeMessage(odd)));
        addText(QByteArray(1, kCaret));
        ++at_;
    }

    void readWait() {
        const QByteArray code = message_.mid(at_, kWaitCodeLength);
        at_ += kWaitCodeLength;
        // A wait at the start, or right behind another wait that already closed the frame, has
        // nothing to hold. It becomes text, which opens a frame.
        if (!frameOpen_) {
            note(QCoreApplication::translate(
                     "MessageNotes", "\"%1\" waits with nothing before it to hold: shown as text.")
                     .arg(QString::fromLatin1(code)));
            addText(code);
            return;
        }
        // "^05" gives 0 * 10 + 5 = 5 seconds, and "^99" gives the most, 99. Closing here means
        // that text after the wait opens a new frame with the same effect.
        open_.waitSeconds = (code.at(1) - '0') * 10 + (code.at(2) - '0');
        closeFrame();
    }

    void readGrave() {
        // The view covers only the bytes from at_ to the end, so starts_with never reads past the
        // message.
        const std::string_view rest(message_.constData() + at_, std::size_t(message_.size() - at_));
        for (const ContentCode& code : kContentCodes) {
            if (!rest.starts_with(code.text))
                continue;
            // A thermometer mark still opens a frame but adds no piece, so a message of only "`1 "
            // gives one frame with nothing to show.
            Frame& frame = openFrame();
            at_ += qsizetype(code.text.size());
            if (code.field)
                frame.pieces.append(*code.field);
            return;
        }
        note(QCoreApplication::translate("MessageNotes", "\"%1\" is no content code the display is "
                                                         "known to take: shown as text.")
                 .arg(decodeMessage(message_.mid(at_, 2))));
        // As with the caret, only the grave accent is taken, and the byte after it is read again
        // as text.
        addText(QByteArray(1, kGrave));
        ++at_;
    }

    char byteAt(qsizetype index) const {
        return index < message_.size() ? message_.at(index) : '\0';
    }

    // Text before any effect code runs, as the display's name says; text after a wait goes on
    // with the effect before it.
    Frame& openFrame() {
        // A frame is reset only when none is open, so successive text and fields land in one
        // frame; openedAt_ marks where its source begins.
        if (!frameOpen_) {
            open_ = Frame{};
            open_.effect = lastEffect_;
            openedAt_ = at_;
        }
        frameOpen_ = true;
        return open_;
    }

    void addText(const QByteArray& text) {
        Frame& frame = openFrame();
        // Neighbouring characters merge into one piece: "ab" read byte by byte becomes one
        // QByteArray, not two.
        if (!frame.pieces.isEmpty() && std::holds_alternative<QByteArray>(frame.pieces.back()))
            std::get<QByteArray>(frame.pieces.back()).append(text);
        else
            frame.pieces.append(text);
    }

    void closeFrame() {
        if (!frameOpen_)
            return;
        // A frame closed by a wait keeps the "^05" in its source, because at_ has already passed
        // it; a frame closed by an effect code ends just before that code's caret.
        open_.source = message_.mid(openedAt_, at_ - openedAt_);
        // Only the frame closed just before is checked, so running text keeps leaving the panel
        // unless the very next frame is still.
        if (isStill(open_.effect) && !result_.frames.isEmpty() &&
            result_.frames.back().effect == Effect::Running)
            result_.frames.back().leavesPanel = false;
        result_.frames.append(open_);
        frameOpen_ = false;
    }

    void note(const QString& text) {
        // Notes are kept once per text: "^Z" twice gives one note, but "^Z" and "^Y" give two.
        if (!result_.notes.contains(text))
            result_.notes.append(text);
    }

    const QByteArray& message_;
    qsizetype at_ = 0;
    Frame open_;
    qsizetype openedAt_ = 0;
    bool frameOpen_ = false;
    Effect lastEffect_ = Effect::Running;
    Interpretation result_;
};

} // namespace

Interpretation interpretMessage(const QByteArray& message) {
    return MessageReader(message).read();
}

QStringList panelNotes(const QByteArray& message, int characters) {
    const Interpretation interpretation = interpretMessage(message);
    QStringList notes = interpretation.notes;
    // Every field always takes the same number of characters, so any moment measures it.
    const Readings anyMoment{QDateTime(QDate(2000, 1, 1), QTime(0, 0))};
    for (const Frame& frame : interpretation.frames) {
        // Running text passes through the whole panel, so its width is never cut.
        if (frame.effect == Effect::Running)
            continue;
        QByteArray shown = shownText(frame, anyMoment);
        // Spaces at the end are dropped before measuring: "Hello   " on a five-character panel
        // gives no note.
        while (shown.endsWith(' '))
            shown.chop(1);
        // A still frame of 12 characters on a panel of 10 gets a note.
        if (shown.size() <= characters)
            continue;
        const QString note =
            QCoreApplication::translate(
                "MessageNotes",
                "\"%1\" is wider than the panel's %2 characters: cut at its right edge.")
                .arg(decodeMessage(frame.source).trimmed())
                .arg(characters);
        if (!notes.contains(note))
            notes.append(note);
    }
    return notes;
}

// Fields are filled in from the readings, so the result has the width the panel shows; the frame's
// timing and the width notes are measured on it.
QByteArray shownText(const Frame& frame, const Readings& readings) {
    QByteArray text;
    for (const Piece& piece : frame.pieces) {
        if (const auto* characters = std::get_if<QByteArray>(&piece))
            text += *characters;
        else
            text += fieldText(std::get<Field>(piece), readings);
    }
    return text;
}

} // namespace lumora::led
