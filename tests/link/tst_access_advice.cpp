// SPDX-License-Identifier: GPL-3.0-or-later
// What a user who may not open the port's device is told to do: the rule for which group, if
// any, the advice names.
#include "link/outcome_text.h"

#include <QTest>

using namespace lumora;

namespace {

// The rights of a device as ls shows them in octal (0660: the owner and the group may read and
// write it).
QFileDevice::Permissions fromMode(int mode) {
    // Starts with no rights, so a mode that matches none of the table's bits, such as 0, yields an
    // empty set; execute bits and any bits above 0777 are never looked at.
    QFileDevice::Permissions permissions;
    // Only read and write bits are mapped; for example 0660 matches 0400, 0200, 0040 and 0020 and
    // gives ReadOwner|WriteOwner|ReadGroup|WriteGroup.
    const std::pair<int, QFileDevice::Permission> bits[] = {
        {0400, QFileDevice::ReadOwner}, {0200, QFileDevice::WriteOwner},
        {0040, QFileDevice::ReadGroup}, {0020, QFileDevice::WriteGroup},
        {0004, QFileDevice::ReadOther}, {0002, QFileDevice::WriteOther},
    };
    for (const auto& [bit, permission] : bits) {
        if ((mode & bit) != 0)
            permissions |= permission;
    }
    return permissions;
}

// The device path handed to accessAdvice; both expected texts below spell out the same path, so
// changing one means changing all three.
const QString kDevice = QStringLiteral("/dev/ttyUSB0");

QString joinGroup(const QString& group) {
    return QStringLiteral("The device /dev/ttyUSB0 belongs to the group \"%1\": add your user to "
                          "that group and log in again.")
        .arg(group);
}

QString onlyTheOwner(const QString& owner) {
    return QStringLiteral("Only %1 may open the device /dev/ttyUSB0: a udev rule or the "
                          "administrator can give you access.")
        .arg(owner);
}

} // namespace

class AccessAdviceTest : public QObject {
    Q_OBJECT
private slots:
    void namesAGroupOnlyWhereJoiningItHelps_data();
    void namesAGroupOnlyWhereJoiningItHelps();
};

// Taken together, the rows expect a group to be named only when the group may both read and write,
// its name is not empty, and it is not root with id 0; in every other case only the owner is
// named.
void AccessAdviceTest::namesAGroupOnlyWhereJoiningItHelps_data() {
    // clang-format off
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("group");
    QTest::addColumn<uint>("groupId");
    QTest::addColumn<QString>("advice");

    QTest::newRow("0660 root:dialout") << 0660 << "root" << "dialout" << 20u
        << joinGroup("dialout");
    // The other bits have no effect: 0666 still names the group, because the group bits 0060 are
    // both set.
    QTest::newRow("0666 root:uucp") << 0666 << "root" << "uucp" << 10u << joinGroup("uucp");
    QTest::newRow("0600 root:root") << 0600 << "root" << "root" << 0u
        << onlyTheOwner("its owner, root,");
    // Group rights alone are not enough: root:root with id 0 falls back to the owner even though
    // the group may read and write.
    QTest::newRow("0660 root:root, the group may do anything") << 0660 << "root" << "root" << 0u
        << onlyTheOwner("its owner, root,");
    QTest::newRow("0600 root:dialout") << 0600 << "root" << "dialout" << 20u
        << onlyTheOwner("its owner, root,");
    QTest::newRow("0620 ann:tty, the group may only write") << 0620 << "ann" << "tty" << 5u
        << onlyTheOwner("its owner, ann,");
    QTest::newRow("0640 root:uucp, the group may only read") << 0640 << "root" << "uucp" << 10u
        << onlyTheOwner("its owner, root,");
    QTest::newRow("0660, a group without a name") << 0660 << "root" << "" << 1234u
        << onlyTheOwner("its owner, root,");
    // With an empty owner name the text says only "its owner", with no name between commas.
    QTest::newRow("0600, an owner without a name") << 0600 << "" << "" << 1234u
        << onlyTheOwner("its owner");
    // clang-format on
}

void AccessAdviceTest::namesAGroupOnlyWhereJoiningItHelps() {
    QFETCH(int, mode);
    QFETCH(QString, owner);
    QFETCH(QString, group);
    QFETCH(uint, groupId);
    QFETCH(QString, advice);
    // The braces build the argument in the order device, owner, group, group id, permissions.
    QCOMPARE(accessAdvice({kDevice, owner, group, groupId, fromMode(mode)}), advice);
}

QTEST_GUILESS_MAIN(AccessAdviceTest)
#include "tst_access_advice.moc"
