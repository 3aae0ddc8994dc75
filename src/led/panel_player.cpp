// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/panel_player.h"

#include "led/frame_motion.h"

#include <algorithm>

namespace lumora::led {
namespace {

qsizetype positionInOrder(int code) {
    const auto* found =
        std::find(PanelPlayer::kSlotOrder.begin(), PanelPlayer::kSlotOrder.end(), code);
    return found - PanelPlayer::kSlotOrder.begin();
}

} // namespace

PanelPlayer::PanelPlayer(int characters, QObject* parent)
    : QObject(parent), characters_(characters), clock_([] { return QDateTime::currentDateTime(); }),
      picture_(darkPanel(characters)) {
    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.setInterval(1000 / kFramesPerSecond);
    connect(&ticker_, &QTimer::timeout, this, &PanelPlayer::update);
}

void PanelPlayer::setTemperatures(double outside, double inside) {
    outside_ = outside;
    inside_ = inside;
}

void PanelPlayer::setSlot(int code, bool active, const QByteArray& message) {
    slots_.at(std::size_t(code)) = Slot{active, interpretMessage(message).frames};
    const Readings now = readings();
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
    ticker_.start();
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
    for (const Slot& slot : slots_)
        roundLength += slot.frames.size();
    for (qsizetype step = 0;; ++step) {
        if (elapsed < 0 || step > roundLength) {
            frameStart_ = now.now;
            elapsed = 0;
        }
        const int duration = frameDurationMs(
            slots_.at(std::size_t(current_)).frames.at(frameIndex_), characters_, now);
        if (elapsed < duration)
            break;
        elapsed -= duration;
        frameStart_ = frameStart_.addMSecs(duration);
        stepToNextFrame(now);
        if (current_ < 0) {
            setPicture(darkPanel(characters_));
            return;
        }
    }
    setPicture(framePicture(slots_.at(std::size_t(current_)).frames.at(frameIndex_), int(elapsed),
                            characters_, now));
}

Readings PanelPlayer::readings() const {
    return Readings{clock_(), outside_, inside_};
}

bool PanelPlayer::canPlay(int code, const Readings& readings) const {
    const Slot& slot = slots_.at(std::size_t(code));
    if (!alone_ && !slot.active)
        return false;
    return std::any_of(slot.frames.begin(), slot.frames.end(), [&](const Frame& frame) {
        return frameDurationMs(frame, characters_, readings) > 0;
    });
}

int PanelPlayer::playableFrom(qsizetype position, const Readings& readings) const {
    for (qsizetype i = 0; i < kSlotCount; ++i) {
        const int code = kSlotOrder.at(std::size_t((position + i) % kSlotCount));
        if (canPlay(code, readings))
            return code;
    }
    return -1;
}

void PanelPlayer::moveTo(int code) {
    frameIndex_ = 0;
    if (code == current_)
        return;
    current_ = code;
    emit currentSlotChanged(code);
}

void PanelPlayer::stepToNextFrame(const Readings& readings) {
    if (++frameIndex_ < slots_.at(std::size_t(current_)).frames.size())
        return;
    moveTo(alone_ ? current_ : playableFrom(positionInOrder(current_) + 1, readings));
}

void PanelPlayer::setPicture(const DotPicture& picture) {
    if (picture == picture_)
        return;
    picture_ = picture;
    emit pictureChanged();
}

} // namespace lumora::led
