// A strict UTF-8 decoder that never stalls on bad bytes.
#include "engine/render/Utf8.h"

#include <cassert>

namespace engine {

// Takes the sequence length from the lead byte, gathers the continuation bytes, then checks the
// finished value.
char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    assert(offset < text.size() && "decoding past the end of the text");
    const auto lead = static_cast<unsigned char>(text[offset]);
    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A stray continuation byte, or a lead of 0xF8 or above.
        ++offset;
        return kReplacementCharacter;
    }
    // Checked before the loop, which would otherwise read past the end.
    if (offset + static_cast<std::size_t>(length) > text.size()) {
        ++offset;
        return kReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return kReplacementCharacter;
        }
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // C0 80 gives 0, below the two-byte minimum of 0x80, so it is rejected as overlong.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++offset;
        return kReplacementCharacter;
    }
    offset += static_cast<std::size_t>(length);
    return code;
}

}  // namespace engine
