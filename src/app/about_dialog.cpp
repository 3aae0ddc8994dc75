// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"

#include "app/version.h"
#include "widgets/design_font.h"
#include "widgets/display_pictures.h"
#include "widgets/line_shape.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QPushButton>

namespace lumora {
namespace {

const QString kApplicationTitle = QStringLiteral("Lumora");

QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry, bool blackText) {
    auto* label = nameAndPlace(new QLabel(parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (blackText)
        label->setStyleSheet(QStringLiteral("color: black"));
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    setFont(designFont());
    setWindowIcon(programIcon());
    // A fixed place on the screen, not centred over the main window.
    setGeometry(twipsRect(4845, 4080, 5745, 3690));
    setFixedSize(size());

    picIcon = nameAndPlace(new QLabel(this), "picIcon", twipsRect(120, 120, 2175, 1215));
    // A 2-pixel sunken border around the photo: the box is the photo's size and the border's.
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setPixmap(displayPicture(QSize(141, 77), QStringLiteral("Lumora")));

    lblTitle = makeLabel(this, "lblTitle", twipsRect(2370, 240, 2565, 345), true);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = makeLabel(this, "lblVersion", twipsRect(2370, 600, 2565, 225), false);
    lblDescription = makeLabel(this, "lblDescription", twipsRect(960, 1680, 3885, 450), true);
    lblDisclaimer = makeLabel(this, "lblDisclaimer", twipsRect(255, 2625, 3870, 825), true);
    lblDisclaimer->setWordWrap(true);

    // An etched separator: a grey line with a white one just below it.
    new LineShape(this, twipsPoint(90, 2445), twipsPoint(5654, 2445), QColor(128, 128, 128), 1);
    new LineShape(this, twipsPoint(105, 2460), twipsPoint(5654, 2460), QColor(255, 255, 255), 2);

    cmdOK =
        nameAndPlace(new QPushButton(tr("OK"), this), "cmdOK", twipsRect(4245, 2625, 1260, 345));
    // OK is both the default button (Enter) and the cancel button (Esc, which QDialog rejects).
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    load();
}

void frmAbout::load() {
    setWindowTitle(tr("About %1").arg(kApplicationTitle));
    lblVersion->setText(tr("Version %1").arg(QLatin1String(kVersion)));
    lblTitle->setText(kApplicationTitle);
    lblDescription->setText(
        tr("Simple tool for entering text messages on\nDot matrix LED running display"));
    lblDisclaimer->setText(tr("Lumora is free software under the GNU General Public License, "
                              "version 3 or later.\nIt comes with no warranty of any kind."));
}

} // namespace lumora
