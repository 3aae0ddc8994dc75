// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes from a message file or the serial line decode to text that encodes back to the
// same bytes: one character per byte, nothing lost either way.
#include "compose/code_page.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = lumora::decodeMessage(bytes);
    if (text.size() != bytes.size() || lumora::encodeMessage(text) != bytes)
        std::abort();

    // Text the user types may hold characters the code page lacks: each still takes one byte.
    const QString typed = QString::fromUtf8(bytes);
    if (lumora::encodeMessage(typed).size() != typed.size())
        std::abort();
    return 0;
}
