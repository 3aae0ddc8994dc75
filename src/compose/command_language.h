// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <span>

// The codes the display understands, as this program writes them. Every list of the
// composer panel is filled from these tables, and MakeFragment reads the same tables.
namespace lumora {

// An entry of the effect list (the code Add writes for it) and one of the content-kind list.
// Each also has a short name for the command line: lower case, words joined by "-". The entry
// text is English, as the command line takes it; the lists show it in the user's language
// (listEntryText).
struct EffectEntry {
    int value;
    const char* entryText;
    const char* shortName;
    const char* code;
};

struct ContentKind {
    int value;
    const char* entryText;
    const char* shortName;
    const char* plainForm;  // written with a wait of 0
    const char* firstPart;  // written with a wait of 1..99 ...
    const char* secondPart; // ... immediately followed by this; empty for one-form kinds
};

inline constexpr int kRunningEffect = 1;
inline constexpr int kClearAllEffect = 6;
inline constexpr int kCustomTextContent = 15;
inline constexpr int kMaxWait = 99;

std::span<const EffectEntry> effects();
std::span<const ContentKind> contentKinds();

// The value of the entry named by its text ("Move up", or the text the lists show in the user's
// language) or its short name ("move-up"), whatever the case; none when no entry has that name.
std::optional<int> effectNamed(const QString& name);
std::optional<int> contentKindNamed(const QString& name);

// An entry text of the tables as the lists show it: in the user's language.
QString listEntryText(const char* entryText);

QString waitSuffix(int wait);

QString MakeFragment(int effect, int content, int wait, const QString& custom);

} // namespace lumora
