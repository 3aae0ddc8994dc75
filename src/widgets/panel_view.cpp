// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel_view.h"

#include "widgets/panel_painter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lumora {
namespace {

constexpr int kPreferredPitch = 16;

} // namespace

PanelView::PanelView(int characters, QWidget* parent)
    : QWidget(parent), picture_(led::darkPanel(characters)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(tr("Display panel"));
}

void PanelView::setPicture(const led::DotPicture& picture) {
    if (picture == picture_)
        return;
    picture_ = picture;
    drawn_ = QImage();
    // At once, while the player's tick is still being handled: waiting for the next pass of
    // the event loop would wake the program twice for every step of running text.
    repaint();
}

void PanelView::setMargin(int pixels) {
    margin_ = pixels;
    drawn_ = QImage();
    updateGeometry();
    update();
}

int PanelView::pitch() const {
    return led::dotPitch(rect().adjusted(margin_, margin_, -margin_, -margin_).size(), picture_);
}

QRect PanelView::panelRect() const {
    const QSize size(int(picture_.columns.size()) * pitch(), led::kPanelRows * pitch());
    QRect panel(QPoint(0, 0), size);
    panel.moveCenter(rect().center());
    // Too wide for the widget even at one pixel a dot: the start stays in sight, where a
    // message begins, and the rest is cut at the right edge, as the display cuts wide text.
    if (panel.left() < 0)
        panel.moveLeft(0);
    return panel;
}

int PanelView::heightForWidth(int width) const {
    const int columns = std::max<int>(1, int(picture_.columns.size()));
    const int dotPitch = std::max(1, (width - 2 * margin_) / columns);
    return dotPitch * led::kPanelRows + 2 * margin_;
}

QSize PanelView::sizeHint() const {
    const int width = int(picture_.columns.size()) * kPreferredPitch + 2 * margin_;
    return {width, heightForWidth(width)};
}

QSize PanelView::minimumSizeHint() const {
    const int width = int(picture_.columns.size()) * 2 + 2 * margin_;
    return {width, heightForWidth(width)};
}

void PanelView::paintEvent(QPaintEvent*) {
    const int dotPitch = pitch();
    if (drawn_.height() != led::kPanelRows * dotPitch)
        drawn_ = led::renderPanel(picture_, dotPitch);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(led::kPanelBackground));
    painter.drawImage(panelRect().topLeft(), drawn_);
}

void PanelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace lumora
