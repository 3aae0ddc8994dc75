// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/protocol.h"
#include "widgets/message_box.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QLineEdit;
class QWidget;

namespace lumora {

class DisplayLink;
class PickList;

// The five things the user does with the display. Each refuses to start while an exchange is
// running, asks before it changes the display's memory or mode, runs one exchange on the
// selected port and slot, and reports the outcome in at most two boxes.
class DisplayOperations : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QWidget* window;         // owner of the boxes
        PickList* slotList;      // Combo2
        QLineEdit* messageField; // txt_field
    };
    struct Connection {
        std::function<void()> makeConnect;
        std::function<void()> makeDisconnect;
    };

    DisplayOperations(DisplayLink& link, const Controls& controls, Connection connection,
                      QObject* parent = nullptr);

    void connectTest();
    // exiting: the user is closing the window and agreed to disconnect, so there is neither a
    // busy check nor a question.
    void disconnect(bool exiting);
    void upload();
    void download();
    void deleteMessage();

private:
    bool refusedAsBusy() const;
    bool confirmed(const QStringList& question) const;
    void tell(const QStringList& lines, BoxIcon icon) const;
    // The boxes for a port that could not be used; nothing for the other outcomes.
    void reportPortTrouble(Outcome outcome) const;
    qint16 slotCode() const;

    DisplayLink& link_;
    Controls controls_;
    Connection connection_;
};

} // namespace lumora
