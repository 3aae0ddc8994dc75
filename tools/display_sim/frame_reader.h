// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

namespace lumora {

// Cuts what the display receives into its frames: "T" and "I" of one byte, "R" and "D" of
// two, "W" of four and the length of its text. A byte that starts no frame is skipped, and a
// frame left unfinished for half a second is dropped.
class FrameReader : public QObject {
    Q_OBJECT
public:
    explicit FrameReader(QObject* parent = nullptr);

    void take(const QByteArray& bytes);
    // Forgets the frame begun so far.
    void clear();

signals:
    void frameRead(const QByteArray& frame);
    // A "W" whose length is above 250: where it ends is unknown, so it takes every byte
    // received so far with it.
    void oversizedWrite(const QByteArray& bytes);
    // Bytes that belong to no frame; why says how they were lost.
    void dropped(const QByteArray& bytes, const QString& why);

private:
    QByteArray pending_;
    QTimer unfinished_;
};

} // namespace lumora
