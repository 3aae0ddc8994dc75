// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QPushButton>

namespace lumora {

// A button and the menu item that runs the same command. Both run the one handler and are
// enabled and disabled together.
struct CommandPair {
    QPushButton* button = nullptr;
    QAction* menuItem = nullptr;

    template <typename Receiver, typename Handler>
    void onRun(Receiver* context, Handler handler) const {
        if (button)
            QObject::connect(button, &QPushButton::clicked, context, handler);
        if (menuItem)
            QObject::connect(menuItem, &QAction::triggered, context, handler);
    }

    void setEnabled(bool enabled) const {
        if (button)
            button->setEnabled(enabled);
        if (menuItem)
            menuItem->setEnabled(enabled);
    }
};

} // namespace lumora
