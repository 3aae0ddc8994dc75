// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives this test process a configuration folder of its own, empty at the start, so that the
// settings Lumora keeps between runs are its defaults in every test and no test reads or
// changes the user's own.
void keepSettingsPrivate();
