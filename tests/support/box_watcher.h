// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Answers the message boxes a test makes the program show, and records what each one said.
// Boxes are answered in order from the queue of answers; a box met with the queue empty is
// answered with its escape button (or OK), so a test never hangs on an unexpected box.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QStringList buttonTexts; // as the box shows them, in its order
};

class BoxWatcher : public QObject {
    Q_OBJECT
public:
    explicit BoxWatcher(QList<QMessageBox::StandardButton> answers = {});

    // The next box met is left open for ms before it is answered, as a user who reads slowly
    // leaves it.
    void holdNextBox(int ms) { holdMs_ = ms; }

    const QList<SeenBox>& seen() const { return seen_; }
    QStringList texts() const;
    void clear() { seen_.clear(); }

private:
    void poll();

    QList<QMessageBox::StandardButton> answers_;
    QList<SeenBox> seen_;
    QTimer timer_;
    int holdMs_ = 0;
};
