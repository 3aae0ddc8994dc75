// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/dot_picture.h"
#include "led/message_interpreter.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

namespace lumora::led {

// Plays the display's ten slots on the panel as the display does in its normal mode: the
// active slots in slot order ("1" to "9", then "10"), over and over; or one slot alone.
class PanelPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 10;
    static constexpr int kFramesPerSecond = 50;
    // Slot codes in the order the display plays them: "10" is code 0 and comes last.
    static constexpr std::array<int, kSlotCount> kSlotOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

    using Clock = std::function<QDateTime()>;

    explicit PanelPlayer(int characters, QObject* parent = nullptr);

    int characters() const { return characters_; }
    // The computer's clock unless another is given.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setTemperatures(double outside, double inside);
    // Only active slots take part in the loop; any slot can play alone.
    void setSlot(int code, bool active, const QByteArray& message);

    // The loop of active slots, beginning with this slot (or the next active one after it).
    void playAll(int firstCode = kSlotOrder.front());
    void playAlone(int code);
    bool playsAlone() const { return alone_.has_value(); }
    // The slot on the panel; -1 while there is nothing to play.
    int currentSlot() const { return current_; }

    // Brings the picture up to the clock's time. The player's own timer calls it fifty times
    // a second once start() is called.
    void update();
    void start();
    DotPicture picture() const { return picture_; }

signals:
    void pictureChanged();
    void currentSlotChanged(int code);

private:
    struct Slot {
        bool active = false;
        QList<Frame> frames;
    };

    Readings readings() const;
    bool canPlay(int code, const Readings& readings) const;
    // The first slot that can play, going round the slot order from `position` on.
    int playableFrom(qsizetype position, const Readings& readings) const;
    void moveTo(int code);
    void stepToNextFrame(const Readings& readings);
    void setPicture(const DotPicture& picture);

    int characters_;
    Clock clock_;
    double outside_ = kDefaultOutsideTemperature;
    double inside_ = kDefaultInsideTemperature;
    std::array<Slot, kSlotCount> slots_;
    std::optional<int> alone_;
    int current_ = -1;
    qsizetype frameIndex_ = 0;
    QDateTime frameStart_;
    DotPicture picture_;
    QTimer ticker_;
};

} // namespace lumora::led
