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

// Qt reads a filter's patterns from the parentheses at the end of its text. A description
// that already shows its pattern ("Messages (*.msg)" for "*.MSG") is used as it is; Qt's
// dialog matches the pattern regardless of case.
QStringList nameFilters(const QString& filter) {
    const QStringList items = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString& description = items.at(i);
        const QString patterns =
            QString(items.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        if (description.endsWith(shown, Qt::CaseInsensitive))
            result.append(description);
        else
            result.append(description + QLatin1Char(' ') + shown);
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
    if (!startFolder_.isEmpty())
        dialog.setDirectory(startFolder_);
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
