// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SIGINT, SIGTERM and SIGHUP, taken as a request to stop at the next safe point instead of at
// once: a restore killed between a slot's write and its delete would leave a deleted slot
// showing, and one killed in the middle of an exchange could not say what it had written.
namespace lumoractl {

// While one lives, the three signals only record that a stop was asked for; the handlers
// that were there before come back when it goes.
class StopRequest {
public:
    StopRequest();
    ~StopRequest();
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    // The signal that asked to stop, 0 while none did.
    static int signal();
    // "SIGINT", "SIGTERM" or "SIGHUP".
    static const char* signalName(int signal);
};

} // namespace lumoractl
