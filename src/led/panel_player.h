// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/dot_picture.h"
#include "led/message_interpreter.h"
#include "link/display_facts.h"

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
    static constexpr int kSlotCount = lumora::kSlotCount;
    static constexpr int kFramesPerSecond = 50;
    // Slot codes in the order the display plays them: "10" is code 0 and comes last.
    static constexpr std::array<int, kSlotCount> kSlotOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

    using Clock = std::function<QDateTime()>;

    explicit PanelPlayer(int characters, QObject* parent = nullptr);

    int characters() const { return characters_; }
    // A panel of another width; what plays goes on from where it was.
    void setCharacters(int characters);
    // The computer's clock unless another is given. The computer's is read in UTC: the player
    // asks it fifty times a second, and local time costs a look at the time zone each time,
    // which only the clock and the date need.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setTemperatures(double outside, double inside);
    // Only active slots take part in the loop; any slot can play alone.
    void setSlot(int code, bool active, const QByteArray& message);
    // A message edited while it plays: the panel goes on from the same moment of the same
    // frame, where the new message still has that frame, so that each change shows at once
    // in its place; otherwise the message starts again.
    void editSlot(int code, const QByteArray& message);

    // The loop of active slots, beginning with this slot (or the next active one after it).
    void playAll(int firstCode = kSlotOrder.front());
    void playAlone(int code);
    bool playsAlone() const { return alone_.has_value(); }
    // The slot on the panel; -1 while there is nothing to play.
    int currentSlot() const { return current_; }

    // Brings the picture up to the clock's time. The player's own timer calls it fifty times
    // a second once start() is called, while there is something to play and the player is
    // not paused; with nothing to play, no timer runs.
    void update();
    void start();
    // Holds the picture, the clock's and the date's included, until play goes on from there.
    void setPaused(bool paused);
    bool isPaused() const { return pausedAt_.isValid(); }
    bool isTicking() const { return ticker_.isActive(); }
    DotPicture picture() const { return picture_; }

signals:
    void pictureChanged();
    void currentSlotChanged(int code);

private:
    struct Slot {
        bool active = false;
        QList<Frame> frames;
    };

    // The slot changed: where it is on the panel, or may now come on, it starts again.
    void startChangedSlotAgain(int code);
    QDateTime now() const;
    Readings readings() const;
    void updateTicker();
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
    QDateTime pausedAt_;
    bool started_ = false;
    DotPicture picture_;
    QTimer ticker_;
};

} // namespace lumora::led
