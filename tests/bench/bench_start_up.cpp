// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the program's window is on the screen, and the memory it holds once it is, side by
// side with a bare Qt window with one button of the same size (bare_window): the time from
// starting each program to its window mapped on the X server, in rounds that take turns between
// the two, and the resident memory a second after the window mapped. One line per figure;
// nothing here passes or fails. Runs on an X server of its own (tests/support/on_x_server.sh),
// where nothing else draws.
// bench_start_up PROGRAM BARE_WINDOW

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kRounds = 3;
constexpr int kStartsPerRound = 9;
constexpr std::chrono::milliseconds kMapTimeout(10000);
// Long enough for the program to have painted its window and done what it leaves until then.
constexpr std::chrono::milliseconds kSettle(1000);

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench_start_up: %s\n", why.c_str());
    std::exit(1);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Mapped {
    std::string title;
    int width = 0;
    int height = 0;
};

// The X server's root window, watched for windows being mapped on it: on a server without a
// window manager a program's top-level window is mapped there directly.
class RootWatch {
public:
    RootWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            fail("cannot reach the X server named by DISPLAY");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~RootWatch() { xcb_disconnect(connection_); }
    RootWatch(const RootWatch&) = delete;
    RootWatch& operator=(const RootWatch&) = delete;

    // Forgets what happened before, such as the last program's windows going.
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    // Waits for the next window to be mapped; 0 when none is before the deadline.
    xcb_window_t waitForMap(Clock::time_point deadline) {
        pollfd watched{xcb_get_file_descriptor(connection_), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                xcb_window_t window = 0;
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                    window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                std::free(event);
                if (window != 0)
                    return window;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_))
                return 0;
            poll(&watched, 1, int(left.count()));
        }
    }

    Mapped describe(xcb_window_t window) {
        Mapped mapped;
        xcb_get_property_reply_t* name =
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                   nullptr);
        if (name) {
            mapped.title.assign(static_cast<const char*>(xcb_get_property_value(name)),
                                std::size_t(xcb_get_property_value_length(name)));
            std::free(name);
        }
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (geometry) {
            mapped.width = geometry->width;
            mapped.height = geometry->height;
            std::free(geometry);
        }
        return mapped;
    }

private:
    xcb_connection_t* connection_;
};

double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

struct Start {
    double msToMapped = 0;
    double residentMiB = 0;
    Mapped window;
};

// Starts the program, its output dropped, and ends it a while after its first window mapped.
Start startOnce(const std::vector<std::string>& command, RootWatch& root) {
    root.drain();
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const Clock::time_point began = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, arguments[0], &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        fail("cannot start " + command[0]);
    const xcb_window_t window = root.waitForMap(began + kMapTimeout);
    Start start;
    start.msToMapped = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    if (window != 0) {
        start.window = root.describe(window);
        std::this_thread::sleep_for(kSettle);
        start.residentMiB = residentMiB(pid);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (window == 0)
        fail(command[0] + " showed no window");
    return start;
}

struct Figures {
    std::vector<double> ms;
    std::vector<double> residentMiB;
    void add(const Start& start) {
        ms.push_back(start.msToMapped);
        residentMiB.push_back(start.residentMiB);
    }
    void add(const Figures& more) {
        ms.insert(ms.end(), more.ms.begin(), more.ms.end());
        residentMiB.insert(residentMiB.end(), more.residentMiB.begin(), more.residentMiB.end());
    }
};

void reportTimes(const std::string& what, const Figures& program, const Figures& bare) {
    const double programMs = median(program.ms);
    const double bareMs = median(bare.ms);
    std::printf("Start to the window mapped, %s: lumora median %.1f ms, bare Qt window %.1f ms: "
                "%.2f times\n",
                what.c_str(), programMs, bareMs, programMs / bareMs);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3)
        fail("usage: bench_start_up PROGRAM BARE_WINDOW");
    const std::vector<std::string> program{argv[1]};
    RootWatch root;
    // The first start reads the libraries from the disk; the figures are of the starts that
    // follow, as a user's second start is. It also shows the size of the program's window.
    Start first = startOnce(program, root);
    if (first.window.title != "Lumora") {
        // A machine without serial ports starts with the box that says so. A pseudo-terminal
        // stands in for a port then: the ports are still enumerated, but the list stays fixed.
        std::printf("lumora first showed \"%s\" (no serial port here?); it runs with "
                    "LUMORA_PORTS=/dev/ptmx\n",
                    first.window.title.c_str());
        setenv("LUMORA_PORTS", "/dev/ptmx", 1);
        first = startOnce(program, root);
        if (first.window.title != "Lumora")
            fail("lumora first showed \"" + first.window.title + "\", not its window");
    }
    const std::vector<std::string> bare{argv[2], std::to_string(first.window.width),
                                        std::to_string(first.window.height)};
    startOnce(bare, root);

    Figures allProgram;
    Figures allBare;
    for (int round = 1; round <= kRounds; ++round) {
        Figures roundProgram;
        Figures roundBare;
        for (int start = 0; start < kStartsPerRound; ++start) {
            // Each goes first in turn, so that neither always meets a machine the other has
            // just warmed or busied.
            if (start % 2 == 0) {
                roundProgram.add(startOnce(program, root));
                roundBare.add(startOnce(bare, root));
            } else {
                roundBare.add(startOnce(bare, root));
                roundProgram.add(startOnce(program, root));
            }
        }
        reportTimes("round " + std::to_string(round) + ", " + std::to_string(kStartsPerRound) +
                        " starts each",
                    roundProgram, roundBare);
        allProgram.add(roundProgram);
        allBare.add(roundBare);
    }
    reportTimes("all rounds", allProgram, allBare);
    const double programMiB = median(allProgram.residentMiB);
    const double bareMiB = median(allBare.residentMiB);
    std::printf("Resident memory a second after the window mapped (both windows %d x %d): lumora "
                "median %.1f MiB, bare Qt window %.1f MiB: %.1f MiB more\n",
                first.window.width, first.window.height, programMiB, bareMiB, programMiB - bareMiB);
    return 0;
}
