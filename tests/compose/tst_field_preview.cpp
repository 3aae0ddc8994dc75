// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/field_preview.h"
#include "compose/preset_chooser.h"
#include "compose/preview_window.h"
#include "led/frame_motion.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "support/user_actions.h"
#include "widgets/panel_view.h"
#include "widgets/pick_list.h"

#include <QAbstractItemView>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

using namespace lumora;

namespace {

// Running text comes to rest at the left edge of eight characters after this long.
constexpr int kRunningInMs = 8 * led::kCellWidth * led::kRunningStepMs;

// The text standing still at the left edge of a panel of eight characters.
led::DotPicture atTheLeftEdge(const QByteArray& text) {
    led::DotPicture picture = led::darkPanel(8);
    const QList<quint8> columns = led::textColumns(text);
    for (qsizetype x = 0; x < columns.size() && x < picture.columns.size(); ++x)
        picture.columns[x] = columns[x];
    return picture;
}

} // namespace

class FieldPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void thePictureShowsTheFieldAsTheDisplayWill();
    void anEmptyFieldShowsDarkDotsWithNoTimerRunning();
    void aClickOnThePictureOpensThePreviewThatFollowsTheField();
    void theShortcutInThePicturesTooltipOpensThePreview();
    void aHighlightedPresetPlaysUntilTheChooserCloses();
    void thePreviewsSettingsAreKeptBetweenRuns();
    void theStartOfAWidePanelStaysInThePicture();
    void longNotesKeepThePreviewItsSize_data();
    void longNotesKeepThePreviewItsSize();
    void aNarrowPanelKeptFromTheLastRunOpensWithinTheScreen();

private:
    PanelView* picture() const { return window_.child<PanelView>("Image2"); }
    PreviewWindow* preview() const { return window_->findChild<PreviewWindow*>(); }
    // Stops the clock of the picture, so that the test says when time passes.
    void holdTheClock();
    void advance(int ms);

    MainWindowFixture window_;
    QDateTime now_;
};

void FieldPreviewTest::init() {
    window_.open();
}

void FieldPreviewTest::cleanup() {
    window_.close();
}

void FieldPreviewTest::holdTheClock() {
    now_ = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3));
    window_->findChild<FieldPreview*>()->player().setClock([this] { return now_; });
}

void FieldPreviewTest::advance(int ms) {
    now_ = now_.addMSecs(ms);
    window_->findChild<FieldPreview*>()->player().update();
}

// What the user sees: at the centre of every dot, lit amber where the font has a dot, dark
// elsewhere. After Undo, the picture is that of the text before.
void FieldPreviewTest::thePictureShowsTheFieldAsTheDisplayWill() {
    holdTheClock();
    window_.typeIntoField(QStringLiteral("AB"));
    advance(kRunningInMs);
    QCOMPARE(picture()->picture(), atTheLeftEdge("AB"));

    const QImage shown = picture()->grab().toImage();
    const QRect panel = picture()->panelRect();
    const int pitch = panel.height() / led::kPanelRows;
    QCOMPARE(pitch, 3);
    const led::DotPicture expected = atTheLeftEdge("AB");
    for (int x = 0; x < int(expected.columns.size()); ++x) {
        for (int y = 0; y < led::kPanelRows; ++y) {
            const QPoint centre =
                panel.topLeft() + QPoint(x * pitch + pitch / 2, y * pitch + pitch / 2);
            const int red = qRed(shown.pixel(centre));
            QVERIFY2(expected.isLit(x, y) ? red > 200 : red < 100,
                     qPrintable(QStringLiteral("dot %1, %2: red %3").arg(x).arg(y).arg(red)));
        }
    }

    QTest::mouseClick(window_.child<QPushButton>("cmd_Undo"), Qt::LeftButton);
    QCOMPARE(window_.field()->text(), QStringLiteral("A"));
    QCOMPARE(picture()->picture(), atTheLeftEdge("A"));
}

void FieldPreviewTest::anEmptyFieldShowsDarkDotsWithNoTimerRunning() {
    QCOMPARE(picture()->picture(), led::darkPanel(8));
    QVERIFY(!window_->findChild<FieldPreview*>()->player().isTicking());
    window_.typeIntoField(QStringLiteral("A"));
    QVERIFY(window_->findChild<FieldPreview*>()->player().isTicking());
    QTest::mouseClick(window_.child<QPushButton>("cmd_Clear"), Qt::LeftButton);
    QCOMPARE(picture()->picture(), led::darkPanel(8));
    QVERIFY(!window_->findChild<FieldPreview*>()->player().isTicking());
}

void FieldPreviewTest::aClickOnThePictureOpensThePreviewThatFollowsTheField() {
    holdTheClock();
    QVERIFY(!preview());
    QTest::mouseClick(picture(), Qt::LeftButton);
    QVERIFY(preview() && preview()->isVisible());
    auto* panel = child<PanelView>(preview(), "panel");
    QTRY_VERIFY(preview()->isActiveWindow());

    window_.activate();
    window_.typeIntoField(QStringLiteral("^PHi"));
    QCOMPARE(panel->picture(), atTheLeftEdge("Hi"));
    QCOMPARE(child<QLabel>(preview(), "playing")->text(),
             QStringLiteral("Playing the message field."));

    window_.typeIntoField(QStringLiteral(" there, everyone"));
    QCOMPARE(panel->picture(), atTheLeftEdge("Hi there"));
    QVERIFY(child<QLabel>(preview(), "notes")
                ->text()
                .contains(QStringLiteral("cut at its right edge")));
}

void FieldPreviewTest::theShortcutInThePicturesTooltipOpensThePreview() {
    QVERIFY(picture()->toolTip().contains(kPreviewShortcut.toString(QKeySequence::NativeText)));
    window_.field()->setFocus();
    pressKeys(kPreviewShortcut);
    QVERIFY(preview() && preview()->isVisible());
    QCOMPARE(window_.field()->text(), QString());
}

void FieldPreviewTest::aHighlightedPresetPlaysUntilTheChooserCloses() {
    holdTheClock();
    window_.typeIntoField(QStringLiteral("^PMine"));
    QTest::mouseClick(window_.child<QPushButton>("cmd_Built"), Qt::LeftButton);
    auto* chooser = window_->findChild<frm_BuiltNum*>("frm_BuiltNum");
    QTRY_VERIFY(chooser->isActiveWindow());
    auto* list = child<PickList>(chooser, "Combo2");

    // The list opened and the keys going down it to "10": the preset under them plays.
    list->setFocus();
    pressKeys(QKeySequence(Qt::Key_F4));
    QTRY_VERIFY(list->view()->isVisible());
    for (int entry = 1; entry < 10; ++entry)
        QTest::keyClick(list->view(), Qt::Key_Down);
    advance(kRunningInMs);
    QCOMPARE(picture()->picture(), atTheLeftEdge(" Zandor "));

    // The list closed without a choice: the selected preset, "1", plays.
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(list->currentText(), QStringLiteral("1"));
    QTRY_VERIFY(picture()->picture() != atTheLeftEdge(" Zandor "));

    QTest::mouseClick(child<QPushButton>(chooser, "CancelButton"), Qt::LeftButton);
    QCOMPARE(picture()->picture(), atTheLeftEdge("Mine"));
    QCOMPARE(window_.field()->text(), QStringLiteral("^PMine"));
}

void FieldPreviewTest::thePreviewsSettingsAreKeptBetweenRuns() {
    QTest::mouseClick(picture(), Qt::LeftButton);
    auto* width = child<QSpinBox>(preview(), "panelWidth");
    auto* outside = child<QDoubleSpinBox>(preview(), "outsideTemperature");
    QCOMPARE(width->value(), 8);
    width->setValue(12);
    outside->setValue(-10.5);
    QCOMPARE(picture()->picture(), led::darkPanel(12));

    window_.close();
    window_.open();
    QCOMPARE(picture()->picture(), led::darkPanel(12));
    QTest::mouseClick(picture(), Qt::LeftButton);
    QCOMPARE(child<QSpinBox>(preview(), "panelWidth")->value(), 12);
    QCOMPARE(child<QDoubleSpinBox>(preview(), "outsideTemperature")->value(), -10.5);
    child<QSpinBox>(preview(), "panelWidth")->setValue(8);
}

// However wide the panel is set, the picture keeps its size and place, and the message's
// start, which the display shows first, stays in sight.
void FieldPreviewTest::theStartOfAWidePanelStaysInThePicture() {
    holdTheClock();
    window_.typeIntoField(QStringLiteral("^PAB"));
    QTest::mouseClick(picture(), Qt::LeftButton);
    auto* width = child<QSpinBox>(preview(), "panelWidth");
    width->setValue(led::kMostCharacters);
    const QRect panel = picture()->panelRect();
    const QImage shown = picture()->grab().toImage();
    width->setValue(8);

    // The left column of "A" is lit from its second row down.
    const int pitch = panel.height() / led::kPanelRows;
    const QPoint firstDot = panel.topLeft() + QPoint(pitch / 2, 3 * pitch + pitch / 2);
    QVERIFY2(shown.rect().contains(firstDot),
             qPrintable(QStringLiteral("the panel's first column is drawn at x = %1, outside "
                                       "the picture %2 px wide")
                            .arg(firstDot.x())
                            .arg(shown.width())));
    QVERIFY(qRed(shown.pixel(firstDot)) > 200);
}

void FieldPreviewTest::longNotesKeepThePreviewItsSize_data() {
    QTest::addColumn<QString>("message");
    QTest::newRow("one long word") << QStringLiteral("^P") + QString(240, QLatin1Char('W'));
    QString codes;
    for (const QChar letter : QStringLiteral("abcefghijkmnoqrstuvwxyzBCEFGHIJKMNOQSTVWXYZ"))
        codes += QLatin1Char('^') + letter;
    QTest::newRow("a note for each of many codes") << codes;
}

// The notes under the panel take the room the window has; the window does not grow past the
// screen to show them, and its controls stay where the user left them.
void FieldPreviewTest::longNotesKeepThePreviewItsSize() {
    QFETCH(QString, message);
    QTest::mouseClick(picture(), Qt::LeftButton);
    const QSize before = preview()->size();
    window_.field()->setText(message);
    preview()->layout()->activate();
    QCOMPARE(preview()->size(), before);
}

// The narrower the panel, the larger its dots at the same width: a panel of one character kept
// from the last run still opens the preview within the screen, its controls in reach.
void FieldPreviewTest::aNarrowPanelKeptFromTheLastRunOpensWithinTheScreen() {
    QTest::mouseClick(picture(), Qt::LeftButton);
    child<QSpinBox>(preview(), "panelWidth")->setValue(1);
    window_.close();
    window_.open();
    QTest::mouseClick(picture(), Qt::LeftButton);
    const QSize opened = preview()->size();
    const QSize screen = preview()->screen()->availableGeometry().size();
    child<QSpinBox>(preview(), "panelWidth")->setValue(8);
    QVERIFY2(opened.height() <= screen.height(),
             qPrintable(QStringLiteral("the preview opened %1 px high on a screen %2 px high")
                            .arg(opened.height())
                            .arg(screen.height())));
}

LUMORA_TEST_MAIN(FieldPreviewTest)
#include "tst_field_preview.moc"
