/*
 * Walks a string once and passes each decoded code point to a callback, replacing what it cannot
 * decode.
 */
#pragma once
// UTF-8 decoding for glyph collection: malformed bytes decode as U+FFFD, as ImGui shows them.
#include <cstdint>
#include <string_view>

namespace qm::sdl {

template <class Fn>
void ForEachCodepoint(std::string_view text, Fn&& fn)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            // The callback receives an unsigned char here and a uint32_t below, so it must accept
            // both.
            fn(lead);
            ++i;
            continue;
        }
        // A continuation byte in lead position gets length 0 and so counts as malformed.
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        uint32_t c = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : lead & 0x1Fu;
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            // Each following byte adds six bits: E6 9C AC gives 0x6, 0x19C and then 0x672C.
            c = (c << 6) | (next & 0x3Fu);
        }
        fn(ok ? c : 0xFFFDu);
        // After a malformed sequence only one byte is skipped, so E6 41 yields U+FFFD and then
        // still the letter A.
        i += ok ? length : 1;
    }
}

} // namespace qm::sdl
