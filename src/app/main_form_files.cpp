// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands of the main window: Open and Save As.
#include "app/main_form.h"

#include "compose/accepted_input.h"
#include "editor/common_dialog.h"
#include "editor/message_file.h"
#include "widgets/message_box.h"
#include "widgets/text_box.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumora {
namespace {

// Where both file dialogs start, so that Open finds what Save As wrote: the folder of the
// message file last opened or saved (lastFile, empty for none yet) while that folder is
// there and the user may list it; else the user's documents folder; else the home folder.
// Never the program's own folder: installed, that is a system folder the user may not write
// to.
QString dialogStartFolder(const QString& lastFile) {
    const QString candidates[] = {
        lastFile.isEmpty() ? QString() : QFileInfo(lastFile).absolutePath(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    for (const QString& folder : candidates) {
        const QFileInfo info(folder);
        if (!folder.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable())
            return folder;
    }
    return QDir::homePath();
}

} // namespace

void Main_Form1::cmd_Open_Click() {
    commonDialog_->setStartFolder(dialogStartFolder(lastMessageFile_));
    commonDialog_->setTitle(tr("Open File..."));
    commonDialog_->setFileName(QString());
    commonDialog_->setFilter(tr("Messages (*.msg)") + QStringLiteral("|*.MSG|"));
    commonDialog_->setFilterIndex(1);
    // The name is taken as typed: a file without extension opens too.
    commonDialog_->setDefaultSuffix(QString());
    const QString path = commonDialog_->showOpen();
    if (path.isEmpty())
        return;
    openMessageFile(path);
}

void Main_Form1::openMessageFile(const QString& chosenPath) {
    // The dialog gives full paths; a path from the command line becomes one too.
    const QString path = QFileInfo(chosenPath).absoluteFilePath();
    const MessageRead read = ReadFile(path, txt_field->maxLength());
    if (read.status == ReadStatus::Failed) {
        showMessageBox(this, tr("Error"), {cannotOpenText(path)}, BoxIcon::Warning);
        return;
    }
    lastMessageFile_ = path;
    // A file written elsewhere may hold characters a message may not (a tab, an escape): the
    // field takes the rest of its first line, as it would take that line pasted.
    if (read.status == ReadStatus::Message)
        txt_field->setText(acceptedInput(read.text));
}

void Main_Form1::cmd_SaveAs_Click() {
    commonDialog_->setStartFolder(dialogStartFolder(lastMessageFile_));
    commonDialog_->setTitle(tr("Save Message As..."));
    commonDialog_->setFileName(QString());
    commonDialog_->setFilter(tr("Message file (*.msg)") + QStringLiteral("|*.msg|"));
    commonDialog_->setFilterIndex(1);
    // Open offers only message files: a name typed without an extension would be lost to it.
    commonDialog_->setDefaultSuffix(QStringLiteral("msg"));
    const QString path = commonDialog_->showSave();
    if (path.isEmpty())
        return;
    if (isOrdinaryFile(path)) {
        const BoxAnswer answer =
            showMessageBox(this, tr("Replace?"),
                           {tr("%1 already exists!").arg(path), tr("Do you want to replace it?")},
                           BoxIcon::None, BoxButtons::YesNo);
        if (answer != BoxAnswer::Yes)
            return;
    }
    const MessageWrite written = WriteFile(path, txt_field->text());
    if (!written.written) {
        showMessageBox(this, tr("Error"), {cannotSaveText(path), written.reason}, BoxIcon::Warning);
        return;
    }
    lastMessageFile_ = path;
}

} // namespace lumora
