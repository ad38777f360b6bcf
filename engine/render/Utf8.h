// UTF-8 decoding for text drawing.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The code point replacing malformed input.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the code point starting at `offset` and moves `offset` past it. Malformed, overlong or
/// truncated sequences and surrogates give U+FFFD and skip a single byte, so decoding always advances.
/// Requires offset < text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& offset);

}  // namespace engine
