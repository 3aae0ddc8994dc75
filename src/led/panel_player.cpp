// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/panel_player.h"

#include "led/frame_motion.h"

#include <algorithm>

namespace lumora::led {
namespace {

// The index in kSlotOrder, so code 0 gives 9. A code not in the order gives kSlotCount, which the
// modulo in playableFrom turns into position 0.
qsizetype positionInOrder(int code) {
    const auto* found =
        std::find(PanelPlayer::kSlotOrder.begin(), PanelPlayer::kSlotOrder.end(), code);
    return found - PanelPlayer::kSlotOrder.begin();
}

} // namespace

// The ticker is set up here but runs only after start(), and the picture starts dark.
PanelPlayer::PanelPlayer(int characters, QObject* parent)
    : QObject(parent), characters_(characters),
      clock_([] { return QDateTime::currentDateTimeUtc(); }), picture_(darkPanel(characters)) {
    ticker_.setTimerType(Qt::PreciseTimer);
    // 1000 / 50 gives a tick every 20 ms.
    ticker_.setInterval(1000 / kFramesPerSecond);
    connect(&ticker_, &QTimer::timeout, this, &PanelPlayer::update);
}

void PanelPlayer::setCharacters(int characters) {
    characters_ = characters;
    update();
}

void PanelPlayer::setTemperatures(double outside, double inside) {
    outside_ = outside;
    inside_ = inside;
    update();
}

void PanelPlayer::setSlot(int code, bool active, const QByteArray& message) {
    // std::array::at throws std::out_of_range for a code outside 0 to kSlotCount - 1.
    slots_.at(std::size_t(code)) = Slot{active, interpretMessage(message).frames};
    startChangedSlotAgain(code);
}

void PanelPlayer::editSlot(int code, const QByteArray& message) {
    Slot& slot = slots_.at(std::size_t(code));
    slot.frames = interpretMessage(message).frames;
    // frameStart_ is kept only if the same slot is on the panel, the new message still has the
    // frame that was showing, and the slot can still play; otherwise the slot starts again.
    if (current_ == code && frameIndex_ < slot.frames.size() && canPlay(code, readings()))
        update();
    else
        startChangedSlotAgain(code);
}

void PanelPlayer::startChangedSlotAgain(int code) {
    const Readings now = readings();
    // While a slot plays alone, changes to other slots only refresh the picture.
    if (alone_) {
        if (*alone_ == code) {
            moveTo(canPlay(code, now) ? code : -1);
            frameStart_ = now.now;
        }
    } else if (current_ == code || current_ < 0) {
        moveTo(playableFrom(positionInOrder(code), now));
        frameStart_ = now.now;
    }
    update();
}

void PanelPlayer::playAll(int firstCode) {
    alone_.reset();
    const Readings now = readings();
    // If firstCode cannot play, play begins with the next slot in the order that can.
    moveTo(playableFrom(positionInOrder(firstCode), now));
    frameStart_ = now.now;
    update();
}

void PanelPlayer::playAlone(int code) {
    alone_ = code;
    const Readings now = readings();
    moveTo(canPlay(code, now) ? code : -1);
    frameStart_ = now.now;
    update();
}

void PanelPlayer::start() {
    started_ = true;
    updateTicker();
    update();
}

void PanelPlayer::setPaused(bool paused) {
    // Pausing twice keeps the first pause time.
    if (paused == isPaused())
        return;
    if (paused) {
        pausedAt_ = clock_();
    } else {
        // frameStart_ moves on by the length of the pause: paused 1200 ms into a frame for 3000
        // ms, play goes on at 1200 ms.
        frameStart_ = frameStart_.addMSecs(pausedAt_.msecsTo(clock_()));
        pausedAt_ = QDateTime();
    }
    updateTicker();
    update();
}

void PanelPlayer::update() {
    const Readings now = readings();
    if (current_ < 0) {
        setPicture(darkPanel(characters_));
        return;
    }
    qint64 elapsed = frameStart_.msecsTo(now.now);
    // When the clock went back, or a whole round passed within one tick (the machine slept,
    // the clock was set forward), the frame on the panel starts again.
    qsizetype roundLength = 0;
    // The total number of frames in all slots bounds how many frames one update may step over.
    for (const Slot& slot : slots_)
        roundLength += slot.frames.size();
    for (qsizetype step = 0;; ++step) {
        // Example of the stepping below: elapsed 2500 ms on a 2000 ms frame moves to the next
        // frame at 500 ms.
        if (elapsed < 0 || step > roundLength) {
            frameStart_ = now.now;
            elapsed = 0;
        }
        const int duration = frameDurationMs(
            slots_.at(std::size_t(current_)).frames.at(frameIndex_), characters_, now);
        if (elapsed < duration)
            break;
        elapsed -= duration;
        // frameStart_ moves by exact frame durations, not to the tick time, so late ticks do not
        // make the timing drift.
        frameStart_ = frameStart_.addMSecs(duration);
        stepToNextFrame(now);
        // Stepping on can find no slot that can still play, for example after the width changed.
        if (current_ < 0) {
            setPicture(darkPanel(characters_));
            return;
        }
    }
    setPicture(framePicture(slots_.at(std::size_t(current_)).frames.at(frameIndex_), int(elapsed),
                            characters_, now));
}

QDateTime PanelPlayer::now() const {
    // While paused the time stands at pausedAt_, so both elapsed time and the clock fields stand
    // still.
    return isPaused() ? pausedAt_ : clock_();
}

Readings PanelPlayer::readings() const {
    return Readings{now(), outside_, inside_};
}

void PanelPlayer::updateTicker() {
    const bool wanted = started_ && !isPaused() && current_ >= 0;
    if (wanted && !ticker_.isActive())
        ticker_.start();
    else if (!wanted && ticker_.isActive())
        ticker_.stop();
}

bool PanelPlayer::canPlay(int code, const Readings& readings) const {
    const Slot& slot = slots_.at(std::size_t(code));
    // A slot playing alone ignores its active flag.
    if (!alone_ && !slot.active)
        return false;
    // A slot counts only if some frame lasts longer than 0 ms at the current width and readings.
    return std::any_of(slot.frames.begin(), slot.frames.end(), [&](const Frame& frame) {
        return frameDurationMs(frame, characters_, readings) > 0;
    });
}

int PanelPlayer::playableFrom(qsizetype position, const Readings& readings) const {
    for (qsizetype i = 0; i < kSlotCount; ++i) {
        // From position 9 (code 0), i = 1 gives index 0, so the search goes on with code 1.
        const int code = kSlotOrder.at(std::size_t((position + i) % kSlotCount));
        if (canPlay(code, readings))
            return code;
    }
    return -1;
}

void PanelPlayer::moveTo(int code) {
    // The frame index is reset even when the slot stays the same, so a slot playing alone starts
    // over from its first frame.
    frameIndex_ = 0;
    if (code == current_)
        return;
    current_ = code;
    updateTicker();
    emit currentSlotChanged(code);
}

void PanelPlayer::stepToNextFrame(const Readings& readings) {
    if (++frameIndex_ < slots_.at(std::size_t(current_)).frames.size())
        return;
    // At the end of its frames a slot playing alone repeats; in the loop the next playable slot
    // after it follows.
    moveTo(alone_ ? current_ : playableFrom(positionInOrder(current_) + 1, readings));
}

void PanelPlayer::setPicture(const DotPicture& picture) {
    // With fifty ticks a second, a still frame would otherwise signal every tick; only a different
    // picture is passed on.
    if (picture == picture_)
        return;
    picture_ = picture;
    emit pictureChanged();
}

} // namespace lumora::led
