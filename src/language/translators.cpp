// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumora {
namespace {

// The locale of messages as the C library reads it: the first of these variables that is set.
QString messagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// The languages the user reads, the most wanted first. Qt puts LANGUAGE's list first even where
// the locale of messages is C; the system's other programs pass over it there, and so does this
// one: a script's LC_ALL=C asks for the words as the code has them.
QStringList wantedLanguages() {
    const QString chosen = qEnvironmentVariable("LUMORA_LANGUAGE");
    if (!chosen.isEmpty())
        return {chosen};
    const QString messages = messagesLocale();
    if (messages == u"C" || messages == u"POSIX" || messages.startsWith(u"C."))
        return {};
    return QLocale::system().uiLanguages();
}

bool install(QCoreApplication& app, const QLocale& locale, const QString& name,
             const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

void installTranslators(QCoreApplication& app) {
    for (const QString& language : wantedLanguages()) {
        const QLocale locale(language);
        // English is the code's own language: wanted before a translation, it keeps the words.
        if (locale.language() == QLocale::English)
            return;
        // Qt's words only beside the program's and in the same language: a program left in
        // English keeps English buttons, a Russian one gets no German buttons from LANGUAGE=de:ru.
        if (install(app, locale, QStringLiteral("lumora"), QStringLiteral(":/translations"))) {
            install(app, locale, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

} // namespace lumora
