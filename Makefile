# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up and everyday commands. Each first installs the Debian packages it needs.
BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
SOAK_OPERATIONS ?= 5000
SOAK_SEED ?=
FUZZ_TARGETS := fuzz_code_page fuzz_make_fragment fuzz_message_file fuzz_display_reply \
	fuzz_panel_message fuzz_backup_reader
JOBS ?= $(shell nproc)

# The compiler and Qt; Qt Linguist's tools, which make the translations built into the
# programs, and Qt's own translations (the buttons of the boxes, the file dialog); ccache and lld,
# which make the builds quicker; a font with Cyrillic letters; the format and lint checkers; the
# X server the tests of keys, focus and the clipboard run on, and the X library the start-up
# benchmark watches it with; what validates the desktop files and the message-file type, tries
# the shell completion, and builds and checks the Debian package (CPack reads the programs'
# libraries with file).
DEBIAN_PACKAGES := cmake make g++ pkg-config qt6-base-dev qt6-serialport-dev libgl-dev \
	qt6-l10n-tools qt6-translations-l10n ccache lld \
	fonts-dejavu-core clang-format clang-tidy git xvfb libxcb1-dev desktop-file-utils appstream \
	shared-mime-info bash-completion dpkg-dev file lintian

# The programs a user runs from the build tree: the window, the simulated display and the
# command-line tool. make run builds these alone; make test and make build build the rest too
# (the tests, the fuzz replays, the benchmarks, the icons and the pictures).
PROGRAMS := lumora lumora-display-sim lumoractl

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: deps configure build run lint test test-normal build-asan test-asan bench soak fuzz package \
	screenshot clean

deps:
	@missing=""; \
	for pkg in $(DEBIAN_PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$pkg 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$pkg"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(PROGRAMS)
	./$(BUILD_DIR)/src/lumora

# The format of .clang-format and the checks of .clang-tidy, over every tracked C++ file.
lint: build
	tools/lint.sh $(BUILD_DIR) $(JOBS)

# The plain build, then lint, the plain tests and the sanitizer build and tests side by side;
# how long each phase took is printed at the end (tools/run_checks.sh).
test: deps
	MAKE="$(MAKE)" tools/run_checks.sh $(BUILD_DIR)/make-test

# The tests mostly wait, on the simulated display and on timers, so twice as many run at once as
# there are processors.
test-normal: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $$(( $(JOBS) * 2 ))

build-asan: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE=ON
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)

# The sanitizer build leaves out the tests that prove nothing there (label plain_only): the
# package built and checked again, the pictures drawn again, the include rule read again.
test-asan: build-asan
	cd $(ASAN_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $$(( $(JOBS) * 2 )) \
		-LE plain_only

# Figures for the display link and lumoractl against the simulated display, for the
# simulator's panel, for the main window's picture of the display and its preview, and for the
# start-up of the window beside a bare Qt window on an X server of its own; nothing passes or
# fails.
bench: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/bench_link ./$(BUILD_DIR)/src/lumora
	./$(BUILD_DIR)/tests/bench_lumoractl ./$(BUILD_DIR)/tools/lumoractl
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/bench_led_panel
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/bench_preview
	tests/support/on_x_server.sh ./$(BUILD_DIR)/tests/bench_start_up ./$(BUILD_DIR)/src/lumora \
		./$(BUILD_DIR)/tests/bare_window

# A long random run of display commands against a misbehaving simulated display; prints how
# many commands and faults it survived, and the seed that replays it (SOAK_SEED=n). The test
# library's own limit of five minutes a test does not apply to it.
soak: build
	QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=86400000 LUMORA_CHAOS_OPERATIONS=$(SOAK_OPERATIONS) \
		$(if $(SOAK_SEED),LUMORA_CHAOS_SEED=$(SOAK_SEED)) ./$(BUILD_DIR)/tests/tst_chaos

# Each fuzz target for FUZZ_SECONDS (60 by default) under libFuzzer, built with clang.
fuzz:
	$(MAKE) deps DEBIAN_PACKAGES="$(DEBIAN_PACKAGES) clang-14 libclang-rt-14-dev"
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_FUZZ=ON
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target $(FUZZ_TARGETS)
	tests/fuzz/run_fuzz.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# A Debian package of the program and the display simulator, in $(BUILD_DIR).
package: build
	cd $(BUILD_DIR) && cpack

# The README's pictures, drawn by the program itself.
screenshot: build
	./$(BUILD_DIR)/tools/lumora-pictures screenshots docs

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR)
