// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/common_dialog.h"

#include <QFileDialog>

namespace lumora {
namespace {

QString runDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

// "*.msg" as "*.[mM][sS][gG]": the desktop's own dialogs (GTK's, the portal's) match patterns
// case-sensitively and would hide "X.MSG", or "x.msg" for "*.MSG".
QString caseBlind(const QString& pattern) {
    QString result;
    for (const QChar c : pattern) {
        if (c.toLower() != c.toUpper())
            result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            result += c;
    }
    return result;
}

// Qt reads a filter's patterns from the parentheses at the end of its text; the dialog shows
// the description alone (HideNameFilterDetails), so the user reads it as it was given.
QStringList nameFilters(const QString& filter) {
    const QStringList items = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        QStringList patterns = items.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = caseBlind(pattern.trimmed());
        result.append(items.at(i) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')'));
    }
    return result;
}

} // namespace

CommonDialog1::CommonDialog1(QWidget* owner) : QObject(owner), owner_(owner), chooser_(runDialog) {
    setObjectName(QStringLiteral("CommonDialog1"));
}

QString CommonDialog1::showOpen() {
    return show(false);
}

QString CommonDialog1::showSave() {
    return show(true);
}

QString CommonDialog1::show(bool save) {
    QFileDialog dialog(owner_, title_);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The commands check themselves whether the file exists: Open reports a missing file and
    // Save As asks before it replaces one.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (!startFolder_.isEmpty())
        dialog.setDirectory(startFolder_);
    dialog.setDefaultSuffix(defaultSuffix_);
    const QStringList filters = nameFilters(filter_);
    dialog.setNameFilters(filters);
    if (filterIndex_ >= 1 && filterIndex_ <= filters.size())
        dialog.selectNameFilter(filters.at(filterIndex_ - 1));
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    QString path = chooser_(dialog);
    fileName_ = path;
    return path;
}

} // namespace lumora
