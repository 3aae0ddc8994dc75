// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/presets.h"

#include <array>

namespace lumora {
namespace {

// Every space counts: the runs of two and three spaces differ from one preset to the next.
constexpr std::array<const char*, 10> kPresets{
    "^D`Ahh:mm:ss^01",
    "^D`Bdd.mm.yy^01",
    "^D`1 `G-xx,x`2 C  ^01",
    "^D`0 `F-xx,x`2 C  ^01",
    "^U`Ahh:mm:ss^d`Ahh:mm:ss^04^D`Ahh:mm `Edd^02^R`Bdd.mm.yy^01^D`Bdd.mm.yy^01^L`1 `G-xx,x`2 "
    "C^D`1 `G-xx,x`2 C  ^02^D`0 `F-xx,x`2 C  ^02^R`Ahh:mm:ss^d`Ahh:mm:ss^04^D`Ahh:mm "
    "`Edd^02^D`Bdd.mm.yy^01^L`1 `G-xx,x`2 C^D`1 `G-xx,x`2 C  ^02^D`0 `F-xx,x`2 C  ^02",
    "^A `Ahh:mm:ss^d`Ahh:mm:ss^05^U  `Bdd `Cmmm^D  `Bdd `Cmmm^01^A `Dddd `1 `G-xx,x`2 C^D`1 "
    "`G-xx,x`2 C  ^03^L`0 `F-xx,x`2 C   ^D`0 `F-xx,x`2 C   ^03",
    "^A `Ahh:mm `Edd^D`Ahh:mm `Edd^05^U`Bdd.mm.yy^D`Bdd.mm.yy^01^A `1 `G-xx,x`2 C^D`1 `G-xx,x`2 "
    "C  ^03^L`0 `F-xx,x`2 C   ^D`0 `F-xx,x`2 C   ^03",
    "^A `Ahh:mm:ss^D`Ahh:mm:ss^05^A  `Dddd `Bdd.mm.yy^D`Bdd.mm.yy^01^A `1 `G-xx,x`2 C^D`1 "
    "`G-xx,x`2 C  ^03^L`0 `F-xx,x`2 C   ^D`0 `F-xx,x`2 C   ^03",
    "^A `Ahh:mm:ss^d`Ahh:mm:ss^05^U`Bdd.mm.yy^D`Bdd.mm.yy^01^A `Dddd `1 `G-xx,x`2 C^D`1 "
    "`G-xx,x`2 C  ^03^L`0 `F-xx,x`2 C   ^D`0 `F-xx,x`2 C   ^03",
    "^A  Zandor 2010:-))^02",
};

} // namespace

// The span views kPresets itself, which has static storage, so it stays valid for the whole run
// and needs no freeing; callers can read each text but can neither replace an entry nor change the
// count, which is fixed at the array's 10.
std::span<const char* const> presetMessages() {
    // The std::array converts to the span implicitly, which takes its data pointer and size and
    // copies none of the strings.
    return kPresets;
}

} // namespace lumora
