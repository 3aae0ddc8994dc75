// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/command_language.h"

#include <array>

namespace lumora {
namespace {

constexpr std::array<Effect, 6> kEffects{{
    {1, "Running", "^A "},
    {2, "Move up", "^U"},
    {3, "Move Down", "^L"},
    {4, "Move Up/Down", "^R"},
    {5, "Static", "^P"},
    {6, "Clear all", "^P"},
}};

// The custom text (value 15) has no fixed form: MakeFragment takes it from the user.
constexpr std::array<ContentKind, 15> kContentKinds{{
    {1, "Clock (hh:mm)", "`Ahh:mm", "  `Ahh:mm ", "^D  `Ahh:mm "},
    {2, "Clock (hh:mm:ss)", "`Ahh:mm:ss", "`Ahh:mm:ss", "^D`Ahh:mm:ss"},
    {3, "Anim clock (hh:mm:ss)", "`Ahh:mm:ss", "`Ahh:mm:ss", "^d`Ahh:mm:ss"},
    {4, "Clock (hh:mm day)", "`Ahh:mm `Edd", "`Ahh:mm `Edd", "^D`Ahh:mm `Edd"},
    {5, "Date (dd.mm)", "`Bdd.mm", "  `Bdd.mm ", "^D  `Bdd.mm "},
    {6, "Date (dd.mm day)", "`Bdd.mm `Edd", "`Bdd.mm `Edd", "^D`Bdd.mm `Edd"},
    {7, "Date (dd.mm.yy)", "`Bdd.mm.yy", "`Bdd.mm.yy", "^D`Bdd.mm.yy"},
    {8, "Date (dd/mm)", "`Bdd/mm", "  `Bdd/mm ", "^D  `Bdd/mm "},
    {9, "Date (dd/mm/yy)", "`Bdd/mm/yy", "`Bdd/mm/yy", "^D`Bdd/mm/yy"},
    {10, "Date (dd Month)", "`Bdd `Cmmm", " `Bdd `Cmmm ", "^D `Bdd `Cmmm "},
    {11, "Day (2 lett.)", "`Edd", "`Edd", ""},
    {12, "Day (3 lett.)", "`Dddd", "`Dddd", ""},
    {13, "Outside Temp.", "`1 `G-xx,x`2 C", "`1 `G-xx,x`2 C", "^D`1 `G-xx,x`2 C"},
    {14, "Inside Temp.", "`0 `F-xx,x`2 C", "`0 `F-xx,x`2 C", "^D`0 `F-xx,x`2 C"},
    {15, "Custom text:", "", "", ""},
}};

QString effectCode(int effect) {
    for (const Effect& e : kEffects) {
        if (e.value == effect)
            return QString::fromLatin1(e.code);
    }
    return {};
}

QString contentFragment(int content, int wait, const QString& custom) {
    if (content == kCustomTextContent)
        return custom;
    for (const ContentKind& kind : kContentKinds) {
        if (kind.value != content)
            continue;
        if (wait == 0)
            return QString::fromLatin1(kind.plainForm);
        return QString::fromLatin1(kind.firstPart) + QString::fromLatin1(kind.secondPart);
    }
    return {};
}

} // namespace

std::span<const Effect> effects() {
    return kEffects;
}

std::span<const ContentKind> contentKinds() {
    return kContentKinds;
}

QString waitSuffix(int wait) {
    if (wait < 1 || wait > kMaxWait)
        return {};
    // Always three characters: 5 is written "^05", 42 is "^42".
    return QStringLiteral("^%1").arg(wait, 2, 10, QLatin1Char('0'));
}

QString MakeFragment(int effect, int content, int wait, const QString& custom) {
    return effectCode(effect) + contentFragment(content, wait, custom) + waitSuffix(wait);
}

} // namespace lumora
