// Syntax checks on links shared by the link opener and the HTTP client.
#include "engine/platform/LinkSyntax.h"

#include <algorithm>

namespace engine {

namespace {

// Judges links by their text alone, without fetching anything. LinkScheme finds and lower-cases
// the scheme, and IsWebLink builds on it and on HasControlCharacter. No state is kept, and only
// ASCII letters have case, so results do not depend on the locale.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSchemeCharacter(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<std::string> LinkScheme(std::string_view link) {
    const std::size_t colon = link.find(':');
    // Reading link[0] is fine here because a colon was found, so the link is not empty.
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiLetter(link[0])) {
        return std::nullopt;
    }
    const std::string_view scheme = link.substr(0, colon);
    if (!std::all_of(scheme.begin(), scheme.end(), IsSchemeCharacter)) {
        return std::nullopt;
    }
    std::string lower(scheme);
    std::transform(lower.begin(), lower.end(), lower.begin(), ToLowerAscii);
    return lower;
}

bool IsControlCharacter(char c) {
    // Where plain char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below
    // 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsControlCharacter);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return ToLowerAscii(a) == ToLowerAscii(b); });
}

bool IsWebLink(std::string_view link) {
    const std::optional<std::string> scheme = LinkScheme(link);
    if (!scheme || (*scheme != "http" && *scheme != "https") || HasControlCharacter(link)) {
        return false;
    }
    const std::string_view rest = link.substr(scheme->size() + 1);
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
}

}  // namespace engine
