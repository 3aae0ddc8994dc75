// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumora {
namespace {

QLocale chosenLocale() {
    const QString chosen = qEnvironmentVariable("LUMORA_LANGUAGE");
    return chosen.isEmpty() ? QLocale::system() : QLocale(chosen);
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
    const QLocale locale = chosenLocale();
    // Qt's words only beside the program's: a program left in English keeps English buttons.
    if (install(app, locale, QStringLiteral("lumora"), QStringLiteral(":/translations")))
        install(app, locale, QStringLiteral("qtbase"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace lumora
