// Syntax checks on links shared by the link opener and the HTTP client.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The scheme of an absolute link in lower case ("HTTPS://x" gives "https"); nothing for an empty or
/// relative link. A scheme is a letter followed by letters, digits, '+', '-' or '.', then ':'.
std::optional<std::string> LinkScheme(std::string_view link);

/// True for an ASCII control character (0x00-0x1F or 0x7F).
bool IsControlCharacter(char c);

/// True when the text holds an ASCII control character.
bool HasControlCharacter(std::string_view text);

/// True when the text starts with the prefix, ASCII letters compared case-insensitively.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

/// True for an http or https link with a host part ("https://host..."), free of control characters.
bool IsWebLink(std::string_view link);

}  // namespace engine
