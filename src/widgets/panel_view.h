// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/dot_picture.h"

#include <QWidget>

namespace lumora {

// The display's panel in the window: its dots grow and shrink with the window, and the panel
// keeps its shape.
class PanelView : public QWidget {
    Q_OBJECT
public:
    explicit PanelView(int characters, QWidget* parent = nullptr);

    void setPicture(const led::DotPicture& picture);
    const led::DotPicture& picture() const { return picture_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    led::DotPicture picture_;
};

} // namespace lumora
