// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_reader.h"

#include "display_slot.h"

#include <utility>

namespace lumora {
namespace {

// A frame that is still incomplete after this long will never be finished.
constexpr int kFrameTimeoutMs = 500;

// The length of the frame that bytes start with, as far as the bytes tell it: a "W" needs
// its third byte for that. 0 when the first byte starts no frame.
qsizetype frameLength(const QByteArray& bytes) {
    switch (bytes.at(0)) {
    case 'T':
    case 'I':
        return 1;
    case 'R':
    case 'D':
        return 2;
    case 'W':
        return bytes.size() < 3 ? 3 : 4 + quint8(bytes.at(2));
    default:
        return 0;
    }
}

} // namespace

FrameReader::FrameReader(QObject* parent) : QObject(parent) {
    unfinished_.setSingleShot(true);
    unfinished_.setInterval(kFrameTimeoutMs);
    connect(&unfinished_, &QTimer::timeout, this, [this] {
        emit dropped(pending_, QStringLiteral("dropped: unfinished frame"));
        pending_.clear();
    });
}

void FrameReader::clear() {
    pending_.clear();
    unfinished_.stop();
}

void FrameReader::take(const QByteArray& bytes) {
    pending_.append(bytes);
    while (!pending_.isEmpty()) {
        const qsizetype length = frameLength(pending_);
        if (length == 0) {
            emit dropped(pending_.left(1), QStringLiteral("skipped: starts no frame"));
            pending_.remove(0, 1);
            continue;
        }
        if (pending_.at(0) == 'W' && length > 4 + kMaxMessageLength) {
            unfinished_.stop();
            emit oversizedWrite(std::exchange(pending_, {}));
            return;
        }
        if (pending_.size() < length) {
            unfinished_.start();
            return;
        }
        const QByteArray frame = pending_.left(length);
        pending_.remove(0, length);
        emit frameRead(frame);
    }
    unfinished_.stop();
}

} // namespace lumora
