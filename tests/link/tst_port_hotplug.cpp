// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"
#include "display_simulator.h"
#include "link/ms_comm.h"
#include "link/port_numbering.h"
#include "support/box_watcher.h"
#include "support/display_commands.h"
#include "support/main_window_fixture.h"
#include "support/open_counter.h"
#include "support/test_main.h"
#include "support/user_actions.h"
#include "widgets/pick_list.h"

#include <QAbstractItemView>
#include <QFile>
#include <QPushButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <memory>

using namespace lumora;

// Adapters plugged in and pulled out while the program runs. The machine's devices are the
// entries of a folder (LUMORA_TEST_DEVICES): links to simulated displays on pseudo-terminals,
// made and removed by the test.
namespace {

// Longer than the program lets a burst of changes settle.
constexpr int kPastSettleMs = 700;

// Splits on spaces and skips empty parts, so "" gives an empty list. Each name becomes a device at
// "/dev/" plus the name, with its second member left default; for example "ttyS0 ttyUSB0" gives
// /dev/ttyS0 and /dev/ttyUSB0.
QList<SerialDevice> devicesNamed(const QString& names) {
    QList<SerialDevice> devices;
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        devices.append({QStringLiteral("/dev/") + name, {}});
    return devices;
}

// mid(5) strips the five characters of "/dev/" again, and each name is paired with its number, in
// the order the names are given. For example, ttyS0 at 1 and ttyUSB1 at 3 give "ttyS0=1
// ttyUSB1=3", the form of the table's numbers column.
QString numbersOf(const PortNumbering& numbering, const QString& names) {
    QStringList numbered;
    for (const SerialDevice& device : devicesNamed(names))
        numbered.append(
            QStringLiteral("%1=%2").arg(device.path.mid(5)).arg(numbering.numberOf(device.path)));
    return numbered.join(QLatin1Char(' '));
}

} // namespace

// init gives each test a fresh devices folder, and cleanup closes the window before the simulators
// and the folder are torn down.
class PortHotplugTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void numbersStayWithTheirDevices_data();
    void numbersStayWithTheirDevices();
    void startUpEntriesAreFollowedAsListed();
    void deviceThatAppearsIsListedWithoutARestart();
    void deviceThatAppearsDuringTheStartUpBoxIsListed();
    void deviceIsListedWhenTheListOpensAtTheLatest();
    void numbersAndSelectionStayWithTheirDevices();
    void selectedDeviceThatVanishesShowsAsGone();
    void goneEntryShowsWholeInTheDropDownAndTheToolTip();
    void onlyNewDevicesAreOpened();
    void noRefreshDuringAnExchange();
    void portsNamedByTheEnvironmentStayAsTheyAre();

private:
    // A simulated display appears as the device `name`; its pseudo-terminal's opens are counted.
    QString plugIn(const QString& name);
    void pullOut(const QString& name);
    QStringList entries() const;
    // The port list is found by its object name "Combo1".
    PickList* ports() const { return window_.child<PickList>("Combo1"); }
    // Polls the entries for up to 5000 ms, for changes that reach the list only once they have
    // settled.
    bool portsRead(const QStringList& expected) const {
        return QTest::qWaitFor([&] { return entries() == expected; }, 5000);
    }

    // Deleted in cleanup, after the displays, so the links inside it go with it.
    std::unique_ptr<QTemporaryDir> devices_;
    // Keyed by device name. Plugging in a name again replaces its simulator, and the old one is
    // destroyed.
    std::map<QString, std::unique_ptr<DisplaySimulator>> displays_;
    OpenCounter opens_;
    MainWindowFixture window_;
};

// LUMORA_PORTS is cleared so that a port named by one test does not carry over to the next. The
// folder must be in the environment before the window opens.
void PortHotplugTest::init() {
    devices_ = std::make_unique<QTemporaryDir>();
    qunsetenv("LUMORA_PORTS");
    qputenv("LUMORA_TEST_DEVICES", QFile::encodeName(devices_->path()));
}

// The window closes first, while the simulators behind its ports still exist. The environment is
// cleared last.
void PortHotplugTest::cleanup() {
    window_.close();
    displays_.clear();
    devices_.reset();
    qunsetenv("LUMORA_TEST_DEVICES");
    qunsetenv("LUMORA_PORTS");
}

// Any failure (simulator start, link, or open watch) ends the whole run with qFatal. The returned
// link path is what the list shows as an entry's tool tip.
QString PortHotplugTest::plugIn(const QString& name) {
    auto display = std::make_unique<DisplaySimulator>();
    if (!display->start())
        qFatal("%s", qPrintable(display->errorString()));
    const QString path = devices_->filePath(name);
    if (!QFile::link(display->terminalPath(), path) || !opens_.watch(path))
        qFatal("cannot plug in %s", qPrintable(path));
    displays_[name] = std::move(display);
    return path;
}

// Only the link goes; the simulator stays in displays_ until the name is plugged in again or the
// test ends.
void PortHotplugTest::pullOut(const QString& name) {
    QFile::remove(devices_->filePath(name));
}

QStringList PortHotplugTest::entries() const {
    QStringList texts;
    for (int i = 0; i < ports()->count(); ++i)
        texts.append(ports()->itemText(i));
    return texts;
}

// startUp is the devices found at start-up and now is the devices present now. kept is a number
// held for a gone device, with 0 meaning none. numbers is the expected name=number pairs, and
// fresh is the devices that follow() reports as added.
void PortHotplugTest::numbersStayWithTheirDevices_data() {
    // clang-format off
    QTest::addColumn<QString>("startUp");
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("fresh");

    QTest::newRow("a device keeps its number when one before it goes")
        << "ttyS0 ttyUSB0 ttyUSB1" << "ttyS0 ttyUSB1" << 0 << "ttyS0=1 ttyUSB1=3" << "";
    QTest::newRow("a new device takes its place where that number is free")
        << "ttyS0 ttyUSB5 ttyUSB7" << "ttyS0 ttyUSB2 ttyUSB7" << 0 << "ttyS0=1 ttyUSB2=2 ttyUSB7=3"
        << "ttyUSB2";
    // ttyUSB0 sorts before ttyUSB1, but that place (2) is taken, and 1 and 3 are taken too, so it
    // gets 4.
    QTest::newRow("else the next free number")
        << "ttyS0 ttyUSB1 ttyACM0" << "ttyS0 ttyUSB0 ttyUSB1 ttyACM0" << 0
        << "ttyS0=1 ttyUSB0=4 ttyUSB1=2 ttyACM0=3" << "ttyUSB0";
    // Number 2 stays with the gone ttyUSB0, so the new ttyUSB1 cannot take it and gets 3.
    QTest::newRow("a kept number stays taken while its device is gone")
        << "ttyS0 ttyUSB0" << "ttyS0 ttyUSB1" << 2 << "ttyS0=1 ttyUSB0=2 ttyUSB1=3" << "ttyUSB1";
    QTest::newRow("a device plugged in is new")
        << "ttyS0" << "ttyS0 ttyUSB0" << 0 << "ttyS0=1 ttyUSB0=2" << "ttyUSB0";
    // A device that is gone and not kept numbers as 0.
    QTest::newRow("all gone") << "ttyS0 ttyUSB0" << "" << 0 << "ttyS0=0 ttyUSB0=0" << "";
    // clang-format on
}

// The names passed to numbersOf are read back from the numbers column, so both sides name the same
// devices in the same order.
void PortHotplugTest::numbersStayWithTheirDevices() {
    QFETCH(QString, startUp);
    QFETCH(QString, now);
    QFETCH(int, kept);
    QFETCH(QString, numbers);
    QFETCH(QString, fresh);
    PortNumbering numbering{PortDirectory(devicesNamed(startUp))};
    const QList<SerialDevice> added =
        numbering.follow(devicesNamed(now), kept ? QSet<int>{kept} : QSet<int>{});
    QCOMPARE(added, devicesNamed(fresh));
    QStringList named;
    // section(..., 0, 0) keeps the text before the first '='.
    for (const QString& part : numbers.split(QLatin1Char(' ')))
        named.append(part.section(QLatin1Char('='), 0, 0));
    QCOMPARE(numbersOf(numbering, named.join(QLatin1Char(' '))), numbers);
}

// The port is held before the window opens, so the start-up marks it "(in use)".
void PortHotplugTest::startUpEntriesAreFollowedAsListed() {
    const QString free = plugIn("ttyS0");
    const QString held = plugIn("ttyUSB0");
    // Opened under the terminal's own path, not the link's, so the lock is on the device itself.
    QSerialPort holder(displays_["ttyUSB0"]->terminalPath());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    window_.open();
    QCOMPARE(entries(), (QStringList{"COM1", "COM2(in use)"}));
    // Counts taken after start-up, so the later comparisons see only opens caused by the plug-in.
    const int freeAtStartUp = opens_.opens(free);
    const int heldAtStartUp = opens_.opens(held);

    // The free port and the one in use stay as the start-up listed them, devices and all, and
    // neither is opened again.
    plugIn("ttyUSB1");
    // The new device takes number 3, and its entry goes before the in-use one. The selection stays
    // on COM1, number 1.
    QVERIFY(portsRead({"COM1", "COM3", "COM2(in use)"}));
    QCOMPARE(ports()->itemData(0, Qt::ToolTipRole).toString(), free);
    QCOMPARE(ports()->itemData(2, Qt::ToolTipRole).toString(), held);
    QCOMPARE(ports()->itemValue(), 1);
    QCOMPARE(opens_.opens(free), freeAtStartUp);
    QCOMPARE(opens_.opens(held), heldAtStartUp);
}

void PortHotplugTest::deviceThatAppearsDuringTheStartUpBoxIsListed() {
    // The first event the program handles is in the loop of the start-up box, after the fill
    // found no device and before the list is watched.
    QTimer::singleShot(0, this, [this] { plugIn(QStringLiteral("ttyUSB0")); });
    // Made before open(), so its 5 ms timer runs inside the box's modal loop and answers the box;
    // otherwise open() would block.
    BoxWatcher startUp;
    window_.open();
    QCOMPARE(startUp.texts(), QStringList{"No serial port was found."});
    QVERIFY(portsRead({"COM1"}));
}

void PortHotplugTest::deviceThatAppearsIsListedWithoutARestart() {
    {
        BoxWatcher startUp;
        window_.open();
        QCOMPARE(startUp.texts(), QStringList{"No serial port was found."});
        QCOMPARE(entries(), QStringList{});
    }

    // No restart and no click: the list fills by itself, and its only entry becomes current with
    // number 1.
    const QString usb = plugIn("ttyUSB0");
    QVERIFY(portsRead({"COM1"}));
    QCOMPARE(ports()->currentIndex(), 0);
    QCOMPARE(ports()->itemValue(), 1);
    QCOMPARE(ports()->itemData(0, Qt::ToolTipRole).toString(), usb);

    // The device behind COM1 answers as the display it is.
    BoxWatcher watcher;
    QTest::mouseClick(window_.child<QPushButton>("cmd_test"), Qt::LeftButton);
    QCOMPARE(watcher.texts(), QStringList{boxtext::kConnected});
    // The Test button sent only the test frame, the single byte "T".
    QCOMPARE(displays_["ttyUSB0"]->received(), QByteArray("T"));
}

void PortHotplugTest::deviceIsListedWhenTheListOpensAtTheLatest() {
    plugIn("ttyS0");
    window_.open();
    plugIn("ttyUSB0");
    // The change has reached the program, but has not settled yet.
    QTest::qWait(50);
    // 50 ms is short of the settle time, so no refresh has happened yet.
    QCOMPARE(entries(), QStringList{"COM1"});
    // Opening the drop-down refreshes at once; the next line compares without any wait.
    ports()->showPopup();
    QCOMPARE(entries(), (QStringList{"COM1", "COM2"}));
    ports()->hidePopup();
}

void PortHotplugTest::numbersAndSelectionStayWithTheirDevices() {
    plugIn("ttyS0");
    plugIn("ttyUSB0");
    const QString third = plugIn("ttyUSB1");
    window_.open();
    QCOMPARE(entries(), (QStringList{"COM1", "COM2", "COM3"}));
    // COM3 is the device of `third`, which is checked again at the end.
    pickEntry(ports(), "COM3");

    pullOut("ttyS0");
    // An entry that is not selected leaves the list when its device goes, with no "(gone)" mark.
    QVERIFY(portsRead({"COM2", "COM3"}));
    QCOMPARE(ports()->currentText(), QStringLiteral("COM3"));
    QCOMPARE(ports()->itemValue(), 3);

    // ttyACM0 comes after the USB adapters: place 3, which ttyUSB1 holds, so the next free.
    const QString acm = plugIn("ttyACM0");
    QVERIFY(portsRead({"COM2", "COM3", "COM4"}));
    QCOMPARE(ports()->itemData(2, Qt::ToolTipRole).toString(), acm);
    // ttyS0 again: first place, free now.
    plugIn("ttyS0");
    // ttyS0 gets its first place back. The selection and its device stay the same, although a new
    // entry now stands before it.
    QVERIFY(portsRead({"COM1", "COM2", "COM3", "COM4"}));
    QCOMPARE(ports()->currentText(), QStringLiteral("COM3"));
    QCOMPARE(ports()->itemData(ports()->currentIndex(), Qt::ToolTipRole).toString(), third);
}

void PortHotplugTest::selectedDeviceThatVanishesShowsAsGone() {
    plugIn("ttyS0");
    plugIn("ttyUSB0");
    window_.open();
    pickEntry(ports(), "COM2");

    pullOut("ttyUSB0");
    // A selected device that goes stays listed, marked "(gone)", with number 0. The Test button
    // then finds no port.
    QVERIFY(portsRead({"COM1", "COM2(gone)"}));
    QCOMPARE(ports()->currentText(), QStringLiteral("COM2(gone)"));
    QCOMPARE(ports()->itemValue(), 0);
    BoxWatcher watcher;
    QTest::mouseClick(window_.child<QPushButton>("cmd_test"), Qt::LeftButton);
    QCOMPARE(watcher.texts(), QStringList{boxtext::kNoSuchPort});

    // Back again: the same number, free, still selected.
    plugIn("ttyUSB0");
    // Back again, the device gets its old number 2, because the entry still held that number.
    QVERIFY(portsRead({"COM1", "COM2"}));
    QCOMPARE(ports()->currentText(), QStringLiteral("COM2"));

    // Once another port is chosen, a gone one leaves at the next change.
    pullOut("ttyUSB0");
    QVERIFY(portsRead({"COM1", "COM2(gone)"}));
    // Once the gone entry is unselected, the next change drops it, and ttyUSB3 takes the freed
    // number 2.
    pickEntry(ports(), "COM1");
    plugIn("ttyUSB3");
    QVERIFY(portsRead({"COM1", "COM2"}));
    QCOMPARE(ports()->currentText(), QStringLiteral("COM1"));
}

void PortHotplugTest::goneEntryShowsWholeInTheDropDownAndTheToolTip() {
    plugIn("ttyS0");
    const QString usb = plugIn("ttyUSB0");
    window_.open();
    // Recorded so the longer "(gone)" text is shown not to resize the list.
    const QRect placed = ports()->geometry();
    pickEntry(ports(), "COM2");
    QCOMPARE(ports()->toolTip(), "Select COM port\nCOM2: " + usb);

    pullOut("ttyUSB0");
    QVERIFY(portsRead({"COM1", "COM2(gone)"}));
    QCOMPARE(ports()->geometry(), placed);
    // The tool tip keeps the gone device's path after the marked name.
    QCOMPARE(ports()->toolTip(), "Select COM port\nCOM2(gone): " + usb);
    // The list is too narrow for "COM2(gone)"; its drop-down is not.
    ports()->showPopup();
    QAbstractItemView* const dropDown = ports()->view();
    // The drop-down becomes visible asynchronously, so this retries.
    QTRY_VERIFY(dropDown->isVisible());
    const int entryWidth = dropDown->sizeHintForColumn(0);
    // Guards the test's premise: unless the entry is wider than the list, the next check proves
    // nothing.
    QVERIFY2(entryWidth > ports()->width(), "the entry would fit the list itself");
    QVERIFY(dropDown->viewport()->width() >= entryWidth);
    ports()->hidePopup();
}

void PortHotplugTest::onlyNewDevicesAreOpened() {
    const QString first = plugIn("ttyS0");
    const QString second = plugIn("ttyUSB0");
    window_.open();
    const int firstAtStartUp = opens_.opens(first);
    const int secondAtStartUp = opens_.opens(second);
    QVERIFY(firstAtStartUp >= 1 && secondAtStartUp >= 1);

    // A change in the folder that leaves the same devices, and the list opened: nothing is
    // opened again.
    QFile passing(devices_->filePath("passing"));
    QVERIFY(passing.open(QIODevice::WriteOnly));
    passing.close();
    passing.remove();
    // Waits past the settle time so any refresh has run; the popup below forces one more chance.
    QTest::qWait(kPastSettleMs);
    ports()->showPopup();
    ports()->hidePopup();
    QCOMPARE(entries(), (QStringList{"COM1", "COM2"}));
    QCOMPARE(opens_.opens(first), firstAtStartUp);
    QCOMPARE(opens_.opens(second), secondAtStartUp);

    // A new device: it alone is opened, once.
    const QString third = plugIn("ttyUSB1");
    QVERIFY(portsRead({"COM1", "COM2", "COM3"}));
    // The new device is opened exactly once, and the old ones no further.
    QCOMPARE(opens_.opens(third), 1);
    QCOMPARE(opens_.opens(first), firstAtStartUp);
    QCOMPARE(opens_.opens(second), secondAtStartUp);
}

void PortHotplugTest::noRefreshDuringAnExchange() {
    const QString first = plugIn("ttyUSB0");
    window_.open();
    // The display never answers, so the Test exchange waits out its time-out and the watcher gets
    // the not-responding box.
    DisplayFaults silent;
    silent.silent = true;
    displays_["ttyUSB0"]->setFaults(silent);
    window_.child<QTimer>("Timer1")->setInterval(400);

    QString second;
    QStringList duringTheWait;
    qint16 portDuringTheWait = 0;
    // Fires 100 ms into the exchange, from the event loop that the exchange keeps running. The
    // locals are captured by reference and outlive it, because the click returns only after the
    // box is answered.
    QTimer::singleShot(100, this, [&] {
        second = plugIn("ttyS0");
        QTest::qWait(kPastSettleMs);
        ports()->showPopup();
        duringTheWait = entries();
        ports()->hidePopup();
        portDuringTheWait = window_->findChild<MSComm*>()->CommPort();
    });
    BoxWatcher watcher;
    QTest::mouseClick(window_.child<QPushButton>("cmd_test"), Qt::LeftButton);
    QCOMPARE(watcher.texts(), QStringList{boxtext::kNotRespondingTest});
    // During the exchange, neither the settle wait nor the popup refreshes the list. The program's
    // port stays 1, and ttyS0 is never opened.
    QCOMPARE(duringTheWait, QStringList{"COM1"});
    QCOMPARE(portDuringTheWait, qint16(1));
    QCOMPARE(opens_.opens(second), 0);
    QCOMPARE(displays_["ttyUSB0"]->received(), QByteArray("T"));

    // Once the exchange is over, the list catches up: ttyS0 takes place 1, held by ttyUSB0.
    QVERIFY(portsRead({"COM1", "COM2"}));
    // ttyS0 would sort first, but place 1 is held by ttyUSB0, so it becomes number 2 at index 1.
    QCOMPARE(ports()->itemData(1, Qt::ToolTipRole).toString(), second);
    QCOMPARE(ports()->currentText(), QStringLiteral("COM1"));
    QCOMPARE(ports()->itemData(0, Qt::ToolTipRole).toString(), first);
}

// When LUMORA_PORTS names the ports, the folder is not followed: a new device is neither listed
// nor opened, and the named one stays after its link is removed.
void PortHotplugTest::portsNamedByTheEnvironmentStayAsTheyAre() {
    const QString named = plugIn("ttyUSB0");
    qputenv("LUMORA_PORTS", QFile::encodeName(named));
    window_.open();
    const QString other = plugIn("ttyUSB1");
    pullOut("ttyUSB0");
    QTest::qWait(kPastSettleMs);
    ports()->showPopup();
    ports()->hidePopup();
    QCOMPARE(entries(), QStringList{"COM1"});
    QCOMPARE(opens_.opens(other), 0);
}

LUMORA_TEST_MAIN(PortHotplugTest)
#include "tst_port_hotplug.moc"
