// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/box_watcher.h"

#include <QApplication>
#include <QPushButton>

#include <utility>

// Polls every 5 ms. The timer fires from any running event loop, including a box's own modal loop,
// so boxes are met while exec() blocks.
BoxWatcher::BoxWatcher(QList<QMessageBox::StandardButton> answers) : answers_(std::move(answers)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &BoxWatcher::poll);
    timer_.start();
}

QStringList BoxWatcher::texts() const {
    QStringList result;
    for (const SeenBox& box : seen_)
        result.append(box.text);
    return result;
}

void BoxWatcher::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The property marks a box as handled, so a box still visible on later polls, for example one
    // held open, is neither recorded nor answered twice.
    if (!box || !box->isVisible() || box->property("lumoraAnswered").toBool())
        return;
    box->setProperty("lumoraAnswered", true);
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    if (box->defaultButton())
        defaultButton = box->standardButton(box->defaultButton());
    QStringList buttonTexts;
    for (const QAbstractButton* button : box->buttons())
        buttonTexts.append(button->text());
    seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                  defaultButton, buttonTexts});

    QAbstractButton* button = nullptr;
    // A queued answer is used only if the box has that button. If not, the escape button is used,
    // then OK, and with neither the box is rejected.
    if (!answers_.isEmpty())
        button = box->button(answers_.takeFirst());
    if (!button)
        button = box->escapeButton() ? box->escapeButton() : box->button(QMessageBox::Ok);
    const auto answer = [box, button] {
        if (button)
            button->click();
        else
            box->reject();
    };
    // The hold applies to one box only, because std::exchange resets it to 0. With the box as
    // context, the delayed answer is dropped if the box is destroyed first.
    if (holdMs_ > 0)
        QTimer::singleShot(std::exchange(holdMs_, 0), box, answer);
    else
        answer();
}
