// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives this test process a serial port of its own, a fresh pseudo-terminal, as COM1 unless
// the test names its ports itself (LUMORA_PORTS). A main window made by a test then never
// probes the machine's real ports, and two tests running side by side never meet over a
// shared device and its lock file.
void usePrivatePortUnlessNamed();
