// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/frame_motion.h"
#include "led/panel_player.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumora::led;

namespace {

constexpr int kCharacters = 8;

// The expected picture of still text is built directly from a static frame at 0 ms, so the
// player's picture can be compared against it.
DotPicture stillText(const QByteArray& text) {
    Frame frame;
    frame.effect = Effect::Static;
    frame.pieces = {text};
    return framePicture(frame, 0, kCharacters, {});
}

} // namespace

class PanelPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loopPlaysTheActiveSlotsInSlotOrder();
    void oneSlotPlaysAloneUntilTheLoopIsChosenAgain();
    void aChangedSlotStartsAgainAtOnce();
    void nothingToPlayLeavesThePanelDark();
    void aLongPauseDoesNotStallThePanel();
    void anEditedMessageGoesOnFromWhereItWas();
    void anEditThatEndsTheFrameStartsTheMessageAgain();
    void pauseHoldsThePicture();
    void noTimerRunsWithNothingToPlay();

private:
    void advance(int ms);

    QDateTime now_;
    std::unique_ptr<PanelPlayer> player_;
};

// Runs before each test, so every test gets a new player and a clock that starts at the same
// moment.
void PanelPlayerTest::init() {
    now_ = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3));
    player_ = std::make_unique<PanelPlayer>(kCharacters);
    // The player reads the time only through this function. The fake time changes only inside
    // advance().
    player_->setClock([this] { return now_; });
}

// Moves the fake clock forward and then calls update(), so the player sees the time that has
// passed without any real timer running.
void PanelPlayerTest::advance(int ms) {
    now_ = now_.addMSecs(ms);
    player_->update();
}

void PanelPlayerTest::loopPlaysTheActiveSlotsInSlotOrder() {
    player_->setSlot(0, true, "^PTen^01");
    player_->setSlot(2, true, "^PTwo^01");
    // Slot 3 is inactive and slot 5 is empty. The test expects the loop to skip both, playing slot
    // 2, then slot 0, then slot 2 again.
    player_->setSlot(3, false, "^PDel^01");
    player_->setSlot(5, true, "");
    // The spy is created after the setSlot calls, so it counts only the changes from playAll()
    // onward, three in all.
    QSignalSpy changes(player_.get(), &PanelPlayer::currentSlotChanged);
    player_->playAll();

    QCOMPARE(player_->currentSlot(), 2);
    QCOMPARE(player_->picture(), stillText("Two"));
    advance(999);
    QCOMPARE(player_->currentSlot(), 2);
    advance(1);
    QCOMPARE(player_->currentSlot(), 0);
    QCOMPARE(player_->picture(), stillText("Ten"));
    advance(1000);
    QCOMPARE(player_->currentSlot(), 2);
    QCOMPARE(changes.size(), 3);
}

void PanelPlayerTest::oneSlotPlaysAloneUntilTheLoopIsChosenAgain() {
    player_->setSlot(1, true, "^POne^01");
    player_->setSlot(3, false, "^PDel^01");
    // playAlone plays slot 3 even though that slot is inactive. After returning to the loop from
    // slot 3, the test expects slot 1, the only active slot.
    player_->playAlone(3);
    QVERIFY(player_->playsAlone());
    for (int second = 0; second < 3; ++second) {
        QCOMPARE(player_->currentSlot(), 3);
        QCOMPARE(player_->picture(), stillText("Del"));
        advance(1000);
    }
    player_->playAll(3);
    QVERIFY(!player_->playsAlone());
    QCOMPARE(player_->currentSlot(), 1);
}

void PanelPlayerTest::aChangedSlotStartsAgainAtOnce() {
    player_->setSlot(2, true, "^POld^01^PMore^01");
    player_->playAll();
    advance(500);
    // Replacing the message half a second in restarts it: "New" is held for its full second before
    // "Next" appears.
    player_->setSlot(2, true, "^PNew^01^PNext^01");
    QCOMPARE(player_->picture(), stillText("New"));
    advance(999);
    QCOMPARE(player_->picture(), stillText("New"));
    advance(1);
    QCOMPARE(player_->picture(), stillText("Next"));

    // Turning off the only active slot leaves no current slot, and the panel goes dark at once.
    player_->setSlot(2, false, "^PNew^01");
    QCOMPARE(player_->currentSlot(), -1);
    QCOMPARE(player_->picture(), darkPanel(kCharacters));
}

void PanelPlayerTest::nothingToPlayLeavesThePanelDark() {
    // After five seconds this message is expected to have left the panel dark with no current
    // slot. Setting up slot 7 later must start it at once.
    player_->setSlot(4, true, "^P^00");
    player_->playAll();
    advance(5000);
    QCOMPARE(player_->currentSlot(), -1);
    QCOMPARE(player_->picture(), darkPanel(kCharacters));

    player_->setSlot(7, true, "^PNow^05");
    QCOMPARE(player_->currentSlot(), 7);
    QCOMPARE(player_->picture(), stillText("Now"));
}

void PanelPlayerTest::aLongPauseDoesNotStallThePanel() {
    player_->setSlot(1, true, "^PA^00^A B");
    player_->playAll();
    // A jump of a day forward and then an hour back must still leave slot 1 playing. The message
    // includes a 0 ms frame.
    advance(24 * 3600 * 1000);
    QCOMPARE(player_->currentSlot(), 1);
    advance(-3600 * 1000);
    QCOMPARE(player_->currentSlot(), 1);
}

// Typing into a message while it plays: the text stays where the panel had it, changed.
void PanelPlayerTest::anEditedMessageGoesOnFromWhereItWas() {
    player_->setSlot(1, true, "^PHi^03^POn");
    player_->playAlone(1);
    advance(1500);
    // The edit keeps the time already spent in the frame: 1.5 s into a 3 s hold, 1.5 s remain.
    player_->editSlot(1, "^PHis^03^POn");
    QCOMPARE(player_->picture(), stillText("His"));
    advance(1499);
    QCOMPARE(player_->picture(), stillText("His"));
    advance(1);
    QCOMPARE(player_->picture(), stillText("On"));
}

void PanelPlayerTest::anEditThatEndsTheFrameStartsTheMessageAgain() {
    player_->setSlot(1, true, "^PHi^03^POn^03");
    player_->playAlone(1);
    advance(4000);
    QCOMPARE(player_->picture(), stillText("On"));
    // Four seconds in, "On" is showing. The edit removes that frame, so the message starts again
    // from its first frame. An empty edit leaves nothing to play.
    player_->editSlot(1, "^PHo^03");
    QCOMPARE(player_->picture(), stillText("Ho"));
    player_->editSlot(1, "");
    QCOMPARE(player_->currentSlot(), -1);
    QCOMPARE(player_->picture(), darkPanel(kCharacters));
}

void PanelPlayerTest::pauseHoldsThePicture() {
    player_->setSlot(1, true, "^PHi^01^POn^01");
    player_->playAlone(1);
    player_->start();
    advance(500);
    // While paused, the timer stops and time on the clock does not count. After resuming, the 500
    // ms still left in the frame are played.
    player_->setPaused(true);
    QVERIFY(!player_->isTicking());
    advance(5000);
    QCOMPARE(player_->picture(), stillText("Hi"));
    player_->setPaused(false);
    QVERIFY(player_->isTicking());
    advance(499);
    QCOMPARE(player_->picture(), stillText("Hi"));
    advance(1);
    QCOMPARE(player_->picture(), stillText("On"));
}

void PanelPlayerTest::noTimerRunsWithNothingToPlay() {
    // The player ticks only while a slot has something to play: editing in text starts the timer
    // and clearing it stops it.
    player_->playAlone(1);
    player_->start();
    QVERIFY(!player_->isTicking());
    player_->editSlot(1, "^PHi");
    QVERIFY(player_->isTicking());
    player_->editSlot(1, "");
    QVERIFY(!player_->isTicking());
}

QTEST_GUILESS_MAIN(PanelPlayerTest)
#include "tst_panel_player.moc"
