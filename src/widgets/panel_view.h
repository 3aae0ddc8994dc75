// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/dot_picture.h"

#include <QImage>
#include <QWidget>

namespace lumora {

// The display's panel on the screen: its dots grow and shrink with the widget, and the panel
// keeps its shape, centred on black. A click on it is told to whoever listens.
class PanelView : public QWidget {
    Q_OBJECT
public:
    explicit PanelView(int characters, QWidget* parent = nullptr);

    void setPicture(const led::DotPicture& picture);
    const led::DotPicture& picture() const { return picture_; }
    // The black all round the dots, in pixels.
    void setMargin(int pixels);
    // Where the dots are drawn, within the widget.
    QRect panelRect() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int pitch() const;

    led::DotPicture picture_;
    int margin_ = 8;
    // The picture as last drawn, kept while neither it nor the size of its dots changes.
    QImage drawn_;
};

} // namespace lumora
