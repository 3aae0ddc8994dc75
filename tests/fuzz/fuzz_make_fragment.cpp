// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the panel's selections and the custom text, the fragment is the effect code, the
// content and then the wait suffix, and the custom text arrives in it unchanged.
#include "compose/command_language.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const int effect = data[0] % 10 - 1; // a little beyond the table at both ends
    const int content = data[1] % 20 - 1;
    const int wait = data[2] % 110 - 5;
    const QString custom =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));

    const QString fragment = lumora::MakeFragment(effect, content, wait, custom);
    if (!fragment.endsWith(lumora::waitSuffix(wait)))
        std::abort();
    if (content == lumora::kCustomTextContent && !fragment.contains(custom))
        std::abort();
    return 0;
}
