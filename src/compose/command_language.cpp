// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/command_language.h"

#include <QCoreApplication>

#include <array>

namespace lumora {
namespace {

// clang-format off
constexpr std::array<EffectEntry, 6> kEffects{{
    {1, QT_TRANSLATE_NOOP("ComposerLists", "Running"),      "running",      "^A "},
    {2, QT_TRANSLATE_NOOP("ComposerLists", "Move up"),      "move-up",      "^U"},
    {3, QT_TRANSLATE_NOOP("ComposerLists", "Move Down"),    "move-down",    "^L"},
    {4, QT_TRANSLATE_NOOP("ComposerLists", "Move Up/Down"), "move-up-down", "^R"},
    {5, QT_TRANSLATE_NOOP("ComposerLists", "Static"),       "static",       "^P"},
    {6, QT_TRANSLATE_NOOP("ComposerLists", "Clear all"),    "clear-all",    "^P"},
}};
// clang-format on

// The custom text (value 15) has no fixed form: MakeFragment takes it from the user.
constexpr std::array<ContentKind, 15> kContentKinds{{
    {1, QT_TRANSLATE_NOOP("ComposerLists", "Clock (hh:mm)"), "clock-hh-mm", "`Ahh:mm", "  `Ahh:mm ",
     "^D  `Ahh:mm "},
    {2, QT_TRANSLATE_NOOP("ComposerLists", "Clock (hh:mm:ss)"), "clock-hh-mm-ss", "`Ahh:mm:ss",
     "`Ahh:mm:ss", "^D`Ahh:mm:ss"},
    {3, QT_TRANSLATE_NOOP("ComposerLists", "Anim clock (hh:mm:ss)"), "anim-clock-hh-mm-ss",
     "`Ahh:mm:ss", "`Ahh:mm:ss", "^d`Ahh:mm:ss"},
    {4, QT_TRANSLATE_NOOP("ComposerLists", "Clock (hh:mm day)"), "clock-hh-mm-day", "`Ahh:mm `Edd",
     "`Ahh:mm `Edd", "^D`Ahh:mm `Edd"},
    {5, QT_TRANSLATE_NOOP("ComposerLists", "Date (dd.mm)"), "date-dd.mm", "`Bdd.mm", "  `Bdd.mm ",
     "^D  `Bdd.mm "},
    {6, QT_TRANSLATE_NOOP("ComposerLists", "Date (dd.mm day)"), "date-dd.mm-day", "`Bdd.mm `Edd",
     "`Bdd.mm `Edd", "^D`Bdd.mm `Edd"},
    {7, QT_TRANSLATE_NOOP("ComposerLists", "Date (dd.mm.yy)"), "date-dd.mm.yy", "`Bdd.mm.yy",
     "`Bdd.mm.yy", "^D`Bdd.mm.yy"},
    {8, QT_TRANSLATE_NOOP("ComposerLists", "Date (dd/mm)"), "date-dd/mm", "`Bdd/mm", "  `Bdd/mm ",
     "^D  `Bdd/mm "},
    {9, QT_TRANSLATE_NOOP("ComposerLists", "Date (dd/mm/yy)"), "date-dd/mm/yy", "`Bdd/mm/yy",
     "`Bdd/mm/yy", "^D`Bdd/mm/yy"},
    {10, QT_TRANSLATE_NOOP("ComposerLists", "Date (dd Month)"), "date-dd-month", "`Bdd `Cmmm",
     " `Bdd `Cmmm ", "^D `Bdd `Cmmm "},
    {11, QT_TRANSLATE_NOOP("ComposerLists", "Day (2 lett.)"), "day-2-letters", "`Edd", "`Edd", ""},
    {12, QT_TRANSLATE_NOOP("ComposerLists", "Day (3 lett.)"), "day-3-letters", "`Dddd", "`Dddd",
     ""},
    {13, QT_TRANSLATE_NOOP("ComposerLists", "Outside Temp."), "outside-temp", "`1 `G-xx,x`2 C",
     "`1 `G-xx,x`2 C", "^D`1 `G-xx,x`2 C"},
    {14, QT_TRANSLATE_NOOP("ComposerLists", "Inside Temp."), "inside-temp", "`0 `F-xx,x`2 C",
     "`0 `F-xx,x`2 C", "^D`0 `F-xx,x`2 C"},
    {15, QT_TRANSLATE_NOOP("ComposerLists", "Custom text:"), "custom", "", "", ""},
}};

// The value of the entry whose text (in English, or as the lists show it) or short name is name,
// ignoring case.
template <typename Entry>
std::optional<int> valueNamed(std::span<const Entry> table, const QString& name) {
    // Spaces around the name are dropped before comparing, so " move-up " finds the same entry as
    // "move-up"; the table's own texts are compared as they stand.
    const QString wanted = name.trimmed();
    for (const Entry& entry : table) {
        // Each entry is tried under three names in turn: its English text, that text as the lists
        // show it in the user's language, and its short name. The first entry that matches any of
        // them wins, so table order decides if two entries share a name.
        if (wanted.compare(QLatin1String(entry.entryText), Qt::CaseInsensitive) == 0 ||
            wanted.compare(listEntryText(entry.entryText), Qt::CaseInsensitive) == 0 ||
            wanted.compare(QLatin1String(entry.shortName), Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    // A name that no entry carries in any of the three forms gives no value.
    return std::nullopt;
}

// A linear search of the effects by value. An unknown value, such as 0 or 7, gives an empty code,
// so MakeFragment then starts with the content fragment alone.
QString effectCode(int effect) {
    for (const EffectEntry& entry : kEffects) {
        if (entry.value == effect)
            return QString::fromLatin1(entry.code);
    }
    return {};
}

// Custom text is checked before the table, and the user's text is returned as given whatever the
// wait; the custom entry's forms in kContentKinds are all empty.
QString contentFragment(int content, int wait, const QString& custom) {
    if (content == kCustomTextContent)
        return custom;
    for (const ContentKind& kind : kContentKinds) {
        if (kind.value != content)
            continue;
        // A wait of 0 picks the plain form, and any other wait joins the two timed parts. For kind
        // 1, a wait of 0 writes "`Ahh:mm"; a wait of 5 writes "  `Ahh:mm " followed by "^D
        // `Ahh:mm ".
        if (wait == 0)
            return QString::fromLatin1(kind.plainForm);
        return QString::fromLatin1(kind.firstPart) + QString::fromLatin1(kind.secondPart);
    }
    // A content value outside 1..15 adds nothing to the fragment.
    return {};
}

} // namespace

// Looked up under the "ComposerLists" context, the same context the tables mark their texts with;
// a text with no translation comes back in English.
QString listEntryText(const char* entryText) {
    return QCoreApplication::translate("ComposerLists", entryText);
}

std::span<const EffectEntry> effects() {
    return kEffects;
}

std::span<const ContentKind> contentKinds() {
    return kContentKinds;
}

std::optional<int> effectNamed(const QString& name) {
    return valueNamed(effects(), name);
}

std::optional<int> contentKindNamed(const QString& name) {
    return valueNamed(contentKinds(), name);
}

// Waits outside 1..kMaxWait, 0 among them, add no suffix, so a wait of 0 pairs the plain form with
// nothing after it.
QString waitSuffix(int wait) {
    if (wait < 1 || wait > kMaxWait)
        return {};
    // Always three characters: 5 is written "^05", 42 is "^42".
    return QStringLiteral("^%1").arg(wait, 2, 10, QLatin1Char('0'));
}

// The three parts are joined with the effect first. Effect 2, content 5 and wait 0 give "^U" then
// "`Bdd.mm" with no suffix. With wait 7, the content becomes "  `Bdd.mm " plus "^D  `Bdd.mm ", and
// "^07" is appended.
QString MakeFragment(int effect, int content, int wait, const QString& custom) {
    return effectCode(effect) + contentFragment(content, wait, custom) + waitSuffix(wait);
}

} // namespace lumora
