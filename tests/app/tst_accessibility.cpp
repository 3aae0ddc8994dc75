// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"
#include "app/main_form.h"
#include "compose/preset_chooser.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QPushButton>

using namespace lumora;

// Walks what a screen reader sees of each window: every control the user can reach with the
// keyboard must have a name to speak, and the lists and text boxes their labels and the
// window's words for what they hold.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // The _data function supplies one row per window kind ("main", "about", "chooser"), and each
    // row is built, shown and walked on its own, so a failure names the window it came from.
    void everyFocusableControlHasAName_data();
    void everyFocusableControlHasAName();
    void listsAndTextBoxesAreNamedAfterTheirLabels_data();
    void listsAndTextBoxesAreNamedAfterTheirLabels();
};

namespace {

// Control pairs the widget's objectName, used only to say which control failed, with the name a
// screen reader would speak for it.
struct Control {
    QString objectName;
    QString name;
};

// Walks the accessibility tree depth first and collects every node that can take focus and is not
// invisible. A null node ends that branch. Children are walked even when their parent is not
// focusable, so controls inside frames and group boxes are still reached.
void collectFocusable(QAccessibleInterface* node, QList<Control>& found) {
    if (!node)
        return;
    const QAccessible::State state = node->state();
    if (state.focusable && !state.invisible) {
        QObject* object = node->object();
        // A node with no QObject behind it is recorded with an empty objectName, so its failure
        // message names nothing after the colon.
        found.append({object ? object->objectName() : QString(), node->text(QAccessible::Name)});
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectFocusable(node->child(i), found);
}

QList<Control> focusableControls(QWidget* window) {
    QList<Control> found;
    collectFocusable(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

// Any key other than "main" or "about" builds the preset chooser, so the "chooser" row depends on
// this fallthrough. A misspelt row key would also test the chooser.
std::unique_ptr<QWidget> makeWindow(const QString& which) {
    std::unique_ptr<QWidget> window;
    if (which == QLatin1String("main"))
        window = std::make_unique<Main_Form1>();
    else if (which == QLatin1String("about"))
        window = std::make_unique<frmAbout>();
    else
        window = std::make_unique<frm_BuiltNum>();
    // Shown before it is returned: Qt reports an unshown widget's node as invisible, and
    // collectFocusable would then skip all of its controls.
    window->show();
    return window;
}

} // namespace

void AccessibilityTest::everyFocusableControlHasAName_data() {
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main";
    QTest::newRow("about box") << "about";
    QTest::newRow("preset chooser") << "chooser";
    // clang-format on
}

void AccessibilityTest::everyFocusableControlHasAName() {
    QFETCH(QString, window);
    const auto shown = makeWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const QList<Control> controls = focusableControls(shown.get());
    // Without this check, a tree that yields no controls would pass the loop below with nothing
    // tested.
    QVERIFY(!controls.isEmpty());
    for (const Control& control : controls) {
        // A name of blanks only counts as missing.
        QVERIFY2(!control.name.trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no accessible name: ") + control.objectName));
    }
}

void AccessibilityTest::listsAndTextBoxesAreNamedAfterTheirLabels_data() {
    // clang-format off
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("description");
    // An empty label column means no Label relation is checked for that control; only its name and
    // description are compared.
    QTest::newRow("port list") << "Combo1"
                               << "COM port"
                               << ""
                               << "Select COM port";
    QTest::newRow("slot list") << "Combo2"
                               << "Message slot"
                               << "Label7"
                               << "Select number of message";
    QTest::newRow("message field") << "txt_field"
                                   << "Message field"
                                   << ""
                                   << "Message field contains text and commands";
    QTest::newRow("effect list") << "Combo5"
                                 << "Effect"
                                 << "Label1"
                                 << "Choose the effect";
    QTest::newRow("content list") << "Combo3"
                                  << "Contain"
                                  << "Label5"
                                  << "Choose the type of data";
    QTest::newRow("wait list") << "Combo4"
                               << "Wait"
                               << "Label6"
                               << "Choose how long the message will be holded";
    QTest::newRow("custom text") << "txt_custom"
                                 << "Custom text"
                                 << ""
                                 << "Type the custom text";
    // clang-format on
}

void AccessibilityTest::listsAndTextBoxesAreNamedAfterTheirLabels() {
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, description);
    Main_Form1 window;
    window.show();
    auto* control = window.findChild<QWidget*>(objectName);
    QVERIFY(control);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    QVERIFY(node);
    // The name set on the widget is compared exactly. The interface's own Name may differ, as the
    // next comment says, so it is only required to be non-empty.
    QCOMPARE(control->accessibleName(), name);
    // On Linux a list speaks its current entry as its name and its label through a relation.
    QVERIFY(!node->text(QAccessible::Name).isEmpty());
    // The port list's description goes on with its entry and device on the next line.
    QCOMPARE(node->text(QAccessible::Description).section(QLatin1Char('\n'), 0, 0), description);
    // Gathers the objectName of every object that stands in a Label relation to the control. The
    // expected label must be among them, and on failure the message lists the names that were
    // found.
    if (!label.isEmpty()) {
        QStringList labels;
        for (const auto& [other, relation] : node->relations(QAccessible::Label))
            labels.append(other->object()->objectName());
        QVERIFY2(labels.contains(label), qPrintable(labels.join(QLatin1Char(' '))));
    }
}

LUMORA_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
