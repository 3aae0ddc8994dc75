// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace lumora {

// Puts the program's words, and Qt's own (the buttons of the boxes, the file dialog), into the
// user's language: the one LUMORA_LANGUAGE names (en, ru) when it is set, else the first of the
// system's (LANGUAGE's list, else LC_ALL, LC_MESSAGES or LANG) that is English or has a
// translation; English, the C locale or no language with a translation leaves the words as the
// code has them. Each program calls it once, before it says anything it translates.
void installTranslators(QCoreApplication& app);

} // namespace lumora
