// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's pictures to files: the icon at the sizes the desktop asks for, and
// the screenshots the README shows. The windows are drawn by the program itself, offscreen,
// so the pictures always show the program as it is.
#include "app/main_form.h"
#include "compose/code_page.h"
#include "compose/field_preview.h"
#include "compose/preview_window.h"
#include "display_simulator.h"
#include "link/outcome_text.h"
#include "simulator_window.h"
#include "widgets/display_pictures.h"
#include "widgets/message_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

bool save(const QPixmap& picture, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (picture.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// DIR/16x16/apps/lumora.png and so on, as the hicolor icon theme lays them out.
bool renderIcons(const QString& folder) {
    for (const int size : {16, 32, 48}) {
        const QString path = QStringLiteral("%1/%2x%2/apps/lumora.png").arg(folder).arg(size);
        if (!save(lumora::programIconPixmap(size), path))
            return false;
    }
    return true;
}

// The preset chooser with its list open, as the user sees it while choosing. The open list is
// a window of its own, so it is drawn over the chooser where it stands on the screen.
QPixmap chooserWithListOpen(QWidget* chooser) {
    auto* list = chooser->findChild<QComboBox*>(QStringLiteral("Combo2"));
    list->showPopup();
    QApplication::processEvents();
    QWidget* popup = list->view()->window();
    const QRect chooserArea(chooser->mapToGlobal(QPoint(0, 0)), chooser->size());
    const QRect whole = chooserArea.united(popup->geometry());
    QPixmap picture(whole.size());
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.drawPixmap(chooserArea.topLeft() - whole.topLeft(), chooser->grab());
        painter.drawPixmap(popup->geometry().topLeft() - whole.topLeft(), popup->grab());
    }
    list->hidePopup();
    return picture;
}

// The simulator's window playing a clock that Add wrote, at a fixed moment: the running clock
// has come in and stands still for its wait. The port it shows is the README's example, so the
// picture comes out the same every time.
bool renderSimulatorWindow(const QString& folder) {
    const QString linkFolder = QDir::temp().filePath(QStringLiteral("lumora-display-Ab12Cd"));
    QDir().mkpath(linkFolder);
    lumora::DisplaySimulator display;
    if (!display.start(linkFolder + QStringLiteral("/display"))) {
        std::fprintf(stderr, "cannot start the simulated display: %s\n",
                     qPrintable(display.errorString()));
        QDir(linkFolder).removeRecursively();
        return false;
    }
    const auto message = [](const char* text) {
        return lumora::encodeMessage(QString::fromUtf8(text));
    };
    display.setSlot(1, {'F', message("^A   `Ahh:mm ^D  `Ahh:mm ^05^A Good morning!")});
    display.setSlot(2, {'F', message("^L`1 `G-xx,x`2 C^D`1 `G-xx,x`2 C  ^03")});
    display.setSlot(3, {'D', message("^A Доброе утро!^02")});
    display.setSlot(4, {'F', message("^U`Bdd.mm.yy^D`Bdd.mm.yy^02^X")});
    lumora::SimulatorWindow window(display, lumora::WindowSettings{});
    QDateTime now(QDate(2024, 3, 5), QTime(9, 41, 0));
    window.player().setClock([&now] { return now; });
    window.player().playAll();
    now = now.addMSecs(2500);
    window.player().update();
    window.show();
    QApplication::processEvents();
    const bool ok = save(window.grab(), folder + QStringLiteral("/display-simulator.png"));
    window.hide();
    QDir(linkFolder).removeRecursively();
    return ok;
}

bool renderScreenshots(const QString& folder) {
    // The simulated display stands in for a real one, so the port list shows a port and the
    // window can show itself connected.
    lumora::DisplaySimulator display;
    if (!display.start()) {
        std::fprintf(stderr, "cannot start the simulated display: %s\n",
                     qPrintable(display.errorString()));
        return false;
    }
    qputenv("LUMORA_PORTS", display.path().toLocal8Bit());
    lumora::Main_Form1 window;
    window.MakeConnect();
    window.show();
    // The picture of the display at a fixed moment: Add's running clock has come in and is held.
    QDateTime now(QDate(2024, 3, 5), QTime(9, 41, 0));
    auto* preview = window.findChild<lumora::FieldPreview*>();
    preview->player().setClock([&now] { return now; });
    window.findChild<QLineEdit*>(QStringLiteral("txt_field"))
        ->setText(QStringLiteral("^A   `Ahh:mm ^D  `Ahh:mm ^05^PGood morning!"));
    now = now.addMSecs(2500);
    preview->player().update();
    QApplication::processEvents();
    bool ok = save(window.grab(), folder + QStringLiteral("/main-window.png"));

    preview->openPreviewWindow();
    auto* previewWindow = window.findChild<lumora::PreviewWindow*>();
    previewWindow->resize(640, 300);
    // Past the held clock: the greeting, wider than the panel, and the note that says so.
    now = now.addMSecs(4000);
    preview->player().update();
    QApplication::processEvents();
    ok = save(previewWindow->grab(), folder + QStringLiteral("/preview-window.png")) && ok;
    previewWindow->close();

    const auto box = lumora::makeMessageBox(&window, QString::fromLatin1(lumora::kDisplayBoxTitle),
                                            lumora::overwriteQuestion(), lumora::BoxIcon::Question,
                                            lumora::BoxButtons::YesNo);
    box->show();
    QApplication::processEvents();
    ok = save(box->grab(), folder + QStringLiteral("/message-box.png")) && ok;
    box->close();

    window.findChild<QPushButton*>(QStringLiteral("cmd_Built"))->click();
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QLatin1String("frm_BuiltNum") || !top->isVisible())
            continue;
        const QPixmap chooser = chooserWithListOpen(top);
        ok = save(chooser, folder + QStringLiteral("/preset-chooser.png")) && ok;
    }
    window.hide();
    return renderSimulatorWindow(folder) && ok;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The pictures show the program as it starts the first time, whatever this user set.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 ||
        (args[1] != QLatin1String("icons") && args[1] != QLatin1String("screenshots"))) {
        std::fprintf(stderr, "usage: lumora-pictures icons|screenshots FOLDER\n");
        return 2;
    }
    QApplication::setWindowIcon(lumora::programIcon());
    const bool ok =
        args[1] == QLatin1String("icons") ? renderIcons(args[2]) : renderScreenshots(args[2]);
    return ok ? 0 : 1;
}
