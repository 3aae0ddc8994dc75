// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel_view.h"

#include "widgets/panel_painter.h"

#include <QPainter>

namespace lumora {
namespace {

// Black all round the dots, as on the display's face.
constexpr int kBorder = 8;
constexpr int kPreferredPitch = 16;

} // namespace

PanelView::PanelView(int characters, QWidget* parent)
    : QWidget(parent), picture_(led::darkPanel(characters)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(tr("Display panel"));
}

void PanelView::setPicture(const led::DotPicture& picture) {
    picture_ = picture;
    update();
}

int PanelView::heightForWidth(int width) const {
    const int pitch = std::max<int>(1, (width - 2 * kBorder) / int(picture_.columns.size()));
    return pitch * led::kPanelRows + 2 * kBorder;
}

QSize PanelView::sizeHint() const {
    const int width = int(picture_.columns.size()) * kPreferredPitch + 2 * kBorder;
    return {width, heightForWidth(width)};
}

QSize PanelView::minimumSizeHint() const {
    const int width = int(picture_.columns.size()) * 2 + 2 * kBorder;
    return {width, heightForWidth(width)};
}

void PanelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(led::kPanelBackground));
    const QRect area = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    const QImage panel = led::renderPanel(picture_, led::dotPitch(area.size(), picture_));
    const QRect placed(QPoint(0, 0), panel.size());
    painter.drawImage(placed.translated(area.center() - placed.center()), panel);
}

} // namespace lumora
