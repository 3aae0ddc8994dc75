// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_simulator.h"
#include "led/frame_motion.h"
#include "link/ms_comm.h"
#include "link/protocol.h"
#include "simulator_window.h"
#include "support/test_main.h"
#include "widgets/panel_view.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>

using namespace lumora;

namespace {

// Width in characters of every expected picture below; the panel's picture is compared against
// pictures built at this width.
constexpr int kCharacters = 8;

// Builds the expected panel picture for text that stands still: a single Static frame with one
// piece, taken at time 0, kCharacters wide, with empty readings. For example, after "^PNew^05" is
// downloaded, the test expects the panel to equal stillText("New").
led::DotPicture stillText(const QByteArray& text) {
    led::Frame frame;
    frame.effect = led::Effect::Static;
    frame.pieces = {text};
    return led::framePicture(frame, 0, kCharacters, {});
}

// The row of a slot as the list names it ("1" to "10").
QTreeWidgetItem* row(QTreeWidget* list, const QString& slotName) {
    // Matches only column 0, and the whole name exactly. When no row has that name the result is
    // nullptr, so a test that goes on to use the row crashes instead of failing a comparison.
    const QList<QTreeWidgetItem*> found = list->findItems(slotName, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// What the program prints before it serves the port, read until `line` shows.
bool printed(QProcess& program, const QByteArray& line, QByteArray& output) {
    // Polls for at most 10 seconds, in waits of up to 100 ms. Whatever arrives is appended to
    // output, which the caller keeps across calls: a second call also finds lines printed before
    // it, and a failure message can show everything printed so far.
    QElapsedTimer clock;
    clock.start();
    while (!output.contains(line) && clock.elapsed() < 10000) {
        program.waitForReadyRead(100);
        output += program.readAllStandardOutput();
    }
    return output.contains(line);
}

} // namespace

// Each test gets a fresh simulated display, a window on it and a link opened to the display's
// path, as Lumora would open it.
class SimulatorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void thermometersSayWhetherTheyShowTheDefaults();
    void downloadShowsInTheListAndOnThePanelAtOnce();
    void codesOfUnknownMeaningAreNotedUnderTheSlot();
    void clickingASlotPlaysItAloneUntilPlayAll();
    void deletingTheLastActiveSlotDarkensThePanel();
    void everythingShowsWholeAtEverySizeTheWindowTakes_data();
    void everythingShowsWholeAtEverySizeTheWindowTakes();
    void programWithWindowServesThePort();
    void programWithoutWindowNeedsNoDisplay();

private:
    // Sends one frame of the display link, as Lumora does, and waits for the display's "O".
    void send(const QByteArray& frame);
    // Opens the port that the simulator program printed.
    void connectTo(const QByteArray& printedLines);
    QTreeWidget* slotList() const;
    PanelView* panel() const;

    // Dropped in cleanup() in the reverse order of creation: the link first, then the window, then
    // the display the other two refer to.
    std::unique_ptr<DisplaySimulator> display_;
    std::unique_ptr<SimulatorWindow> window_;
    std::unique_ptr<MSComm> lumora_;
};

void SimulatorWindowTest::init() {
    display_ = std::make_unique<DisplaySimulator>();
    QVERIFY2(display_->start(), qPrintable(display_->errorString()));
    // Slot 3 starts with a message under the 'D' status. The list shows this as "deleted", and the
    // panel stays dark until something is downloaded, yet clicking the slot can still play "Old".
    display_->setSlot(3, {'D', "^POld^09"});
    window_ = std::make_unique<SimulatorWindow>(*display_, WindowSettings{});
    window_->show();
    // A port directory holding only the display's path, so the link can open nothing else.
    lumora_ = std::make_unique<MSComm>(PortDirectory({{display_->path(), {}}}), nullptr);
    lumora_->setPortOpen(true);
}

void SimulatorWindowTest::cleanup() {
    lumora_.reset();
    window_.reset();
    display_.reset();
}

// The display's reply must be exactly one byte. QTRY_COMPARE keeps the event loop running until
// that byte arrives or the wait times out, and then the byte must be "O".
void SimulatorWindowTest::send(const QByteArray& frame) {
    lumora_->Output(frame);
    QTRY_COMPARE(lumora_->InBufferCount(), 1);
    QCOMPARE(lumora_->Input(), QByteArray("O"));
}

void SimulatorWindowTest::connectTo(const QByteArray& printedLines) {
    const QByteArray start = "LUMORA_PORTS=";
    // Takes the text after "LUMORA_PORTS=" up to the next space. The line "
    // LUMORA_PORTS=/tmp/x/display lumora" yields "/tmp/x/display". Callers use it only after
    // printed() has found the marker.
    const QByteArray path =
        printedLines.mid(printedLines.indexOf(start) + start.size()).split(' ').first();
    // Replaces, and so closes, the link that init() opened to the in-process display.
    lumora_ =
        std::make_unique<MSComm>(PortDirectory({{QString::fromLocal8Bit(path), {}}}), nullptr);
    lumora_->setPortOpen(true);
}

QTreeWidget* SimulatorWindowTest::slotList() const {
    return window_->findChild<QTreeWidget*>(QStringLiteral("slotList"));
}

PanelView* SimulatorWindowTest::panel() const {
    return window_->findChild<PanelView*>(QStringLiteral("panel"));
}

void SimulatorWindowTest::thermometersSayWhetherTheyShowTheDefaults() {
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("thermometers"))->text(),
             QStringLiteral("Thermometers: outside -4.5 °C (default), inside 21.5 °C (default)"));
    // The inside value is given as 21.5, the same as the default, and the label still marks it
    // "(default)". Only the changed outside value loses the mark.
    const SimulatorWindow given(*display_, WindowSettings{{8, -12.3, 21.5}, {}});
    QCOMPARE(given.findChild<QLabel*>(QStringLiteral("thermometers"))->text(),
             QStringLiteral("Thermometers: outside -12.3 °C, inside 21.5 °C (default)"));
}

void SimulatorWindowTest::downloadShowsInTheListAndOnThePanelAtOnce() {
    // Status is in column 1 and the message text in column 2. Rows are named by the slot numbers
    // shown to the user.
    QTreeWidgetItem* two = row(slotList(), "2");
    QCOMPARE(two->text(1), QStringLiteral("empty"));
    QCOMPARE(row(slotList(), "3")->text(1), QStringLiteral("deleted"));
    QCOMPARE(panel()->picture(), led::darkPanel(kCharacters));

    send(writeFrame(2, QStringLiteral("^PNew^05")));

    // The same row object is checked after the download: its status and text are updated in place,
    // it becomes current and selected, and the panel shows the new message at once.
    QCOMPARE(two->text(1), QStringLiteral("active"));
    QCOMPARE(two->text(2), QStringLiteral("^PNew^05"));
    QCOMPARE(panel()->picture(), stillText("New"));
    QCOMPARE(slotList()->currentItem(), two);
    QVERIFY(two->isSelected());
}

void SimulatorWindowTest::codesOfUnknownMeaningAreNotedUnderTheSlot() {
    // "^Q" is not a known code. It yields one child row under the slot, and the panel shows it
    // literally as text.
    send(writeFrame(5, QStringLiteral("^PAb^Q")));
    QTreeWidgetItem* five = row(slotList(), "5");
    QCOMPARE(five->childCount(), 1);
    QCOMPARE(five->child(0)->text(2),
             QStringLiteral("\"^Q\" is no code the display is known to take: shown as text."));
    QCOMPARE(panel()->picture(), stillText("Ab^Q"));

    // Writing the slot again without the unknown code removes the note, so notes follow the slot's
    // present message only.
    send(writeFrame(5, QStringLiteral("^PAb")));
    QCOMPARE(five->childCount(), 0);
}

void SimulatorWindowTest::clickingASlotPlaysItAloneUntilPlayAll() {
    send(writeFrame(1, QStringLiteral("^POne^09")));
    QTreeWidgetItem* three = row(slotList(), "3");
    // A real mouse click on the centre of row 3 in the viewport, so the selection goes through the
    // list's own handling.
    QTest::mouseClick(slotList()->viewport(), Qt::LeftButton, {},
                      slotList()->visualItemRect(three).center());
    QCOMPARE(window_->player().currentSlot(), 3);
    QVERIFY(window_->player().playsAlone());
    QCOMPARE(panel()->picture(), stillText("Old"));
    auto* playAll = window_->findChild<QPushButton*>(QStringLiteral("playAll"));
    QVERIFY(playAll->isEnabled());

    // A download while one slot plays alone shows the new message alone.
    send(writeFrame(4, QStringLiteral("^PFour^09")));
    QCOMPARE(window_->player().currentSlot(), 4);
    QVERIFY(window_->player().playsAlone());

    // Leaving single-slot play disables the button again. Play then resumes at slot 1, which the
    // list also makes current.
    playAll->click();
    QVERIFY(!window_->player().playsAlone());
    QVERIFY(!playAll->isEnabled());
    QCOMPARE(window_->player().currentSlot(), 1);
    QCOMPARE(panel()->picture(), stillText("One"));
    QCOMPARE(slotList()->currentItem(), row(slotList(), "1"));
}

void SimulatorWindowTest::deletingTheLastActiveSlotDarkensThePanel() {
    // Slot number 0 is the row the list names "10".
    send(writeFrame(0, QStringLiteral("^PTen^09")));
    QCOMPARE(panel()->picture(), stillText("Ten"));
    QCOMPARE(slotList()->currentItem(), row(slotList(), "10"));

    // With the only active message deleted, the player has no slot (-1), the panel goes dark and
    // the list has no selection.
    send(deleteFrame(0));
    QCOMPARE(row(slotList(), "10")->text(1), QStringLiteral("deleted"));
    QCOMPARE(window_->player().currentSlot(), -1);
    QCOMPARE(panel()->picture(), led::darkPanel(kCharacters));
    QVERIFY(slotList()->selectedItems().isEmpty());
}

void SimulatorWindowTest::everythingShowsWholeAtEverySizeTheWindowTakes_data() {
    // clang-format off
    QTest::addColumn<QSize>("asked");
    // Whether the window takes that size as it is, rather than its minimum.
    QTest::addColumn<bool>("taken");
    // Each row gives a requested size. "taken" is true where both dimensions are at or above the
    // window's minimum; otherwise the size is grown to the minimum.
    QTest::newRow("small: 400 x 300") << QSize(400, 300) << true;
    QTest::newRow("below its minimum") << QSize(1, 1) << false;
    QTest::newRow("wide and low") << QSize(1600, 1) << false;
    QTest::newRow("narrow and tall") << QSize(1, 900) << false;
    QTest::newRow("its first size") << QSize(800, 400) << true;
    // clang-format on
}

void SimulatorWindowTest::everythingShowsWholeAtEverySizeTheWindowTakes() {
    QFETCH(QSize, asked);
    QFETCH(bool, taken);
    window_->resize(asked);
    // Waits, since the window system may apply the resize later. The expected size is the asked
    // size grown to the minimum in each dimension: 1600 x 1 becomes 1600 wide by the minimum
    // height.
    QTRY_COMPARE(window_->size(), asked.expandedTo(window_->minimumSize()));
    if (taken)
        QCOMPARE(window_->size(), asked);
    // Lays out now, so the geometries checked below belong to the new size.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    const auto* port = window_->findChild<QLabel*>(QStringLiteral("port"));
    const auto* thermometers = window_->findChild<QLabel*>(QStringLiteral("thermometers"));
    const auto* playAll = window_->findChild<QPushButton*>(QStringLiteral("playAll"));
    const QList<const QWidget*> parts = {panel(), slotList(), port, thermometers, playAll};
    // Each part must lie inside the window, and no two parts may overlap.
    for (const QWidget* part : parts) {
        const QByteArray name = part->objectName().toLatin1();
        QVERIFY2(window_->rect().contains(part->geometry()), name);
        for (const QWidget* other : parts)
            QVERIFY2(other == part || !other->geometry().intersects(part->geometry()), name);
    }
    // Every line of the status lines, every word of each line; the button's caption; dots on
    // the panel; the list's header and a slot under it.
    for (const QLabel* label : {port, thermometers}) {
        const QByteArray name = label->objectName().toLatin1();
        // At least as wide as its minimum size hint, and tall enough for all the lines it wraps
        // into at its present width.
        QVERIFY2(label->width() >= label->minimumSizeHint().width(), name);
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
    }
    QVERIFY(playAll->width() >= playAll->sizeHint().width());
    QVERIFY(playAll->height() >= playAll->sizeHint().height());
    QVERIFY(panel()->height() >= panel()->minimumSizeHint().height());
    // The list's viewport must fit at least one whole slot row under the header.
    QVERIFY(slotList()->viewport()->height() >=
            slotList()->visualItemRect(row(slotList(), "1")).height());
}

void SimulatorWindowTest::programWithWindowServesThePort() {
    QProcess program;
    // Runs the built simulator program with its window, 12 columns and an outside temperature
    // written with a decimal comma.
    program.start(DISPLAY_SIM_PROGRAM, {"--window", "--columns", "12", "--outside-temp", "-7,5"});
    QByteArray output;
    QVERIFY2(printed(program, "LUMORA_PORTS=", output), output.constData());
    connectTo(output);
    send(writeFrame(1, QStringLiteral("^A `1 `G-xx,x`2 C")));
    // The program reports each write on its console, so this shows the frame reached the child
    // process and not an in-process display.
    QVERIFY2(printed(program, "slot 1 written", output), output.constData());

    // The link is closed before the program is stopped. terminate() sends SIGTERM, and a normal
    // exit status shows the program quit through its event loop instead of dying by the signal.
    lumora_.reset();
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

// Only the window needs a display connection: on a server without one the simulator runs.
void SimulatorWindowTest::programWithoutWindowNeedsNoDisplay() {
    // Removes every variable a graphical platform could connect through, and starts the program
    // without "--window". It must still serve the port and exit with code 0.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(DISPLAY_SIM_PROGRAM, QStringList());
    QByteArray output;
    QVERIFY2(printed(program, "LUMORA_PORTS=", output), output.constData());
    connectTo(output);
    send(testFrame());

    lumora_.reset();
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

LUMORA_TEST_MAIN(SimulatorWindowTest)
#include "tst_simulator_window.moc"
