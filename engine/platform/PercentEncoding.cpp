// Percent-encoding of link parts.
#include "engine/platform/PercentEncoding.h"

namespace engine {
namespace {

// Builds the encoded text byte by byte, copying the characters that may stay and writing the
// others as a percent sign and two hex digits.
bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view alsoKeep) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (IsUnreserved(c) || alsoKeep.find(c) != std::string_view::npos) {
            encoded += c;
            continue;
        }
        // Made unsigned so that the shift gives an index from 0 to 15 even for bytes above 0x7F:
        // 0xC3 becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += hex[byte >> 4];
        encoded += hex[byte & 0x0F];
    }
    return encoded;
}

}  // namespace engine
