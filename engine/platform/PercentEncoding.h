// Percent-encoding of text that goes into a link (mail subjects, store identifiers).
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Keeps ASCII letters, digits, '-', '.', '_', '~' and the characters of `alsoKeep`; writes every
/// other byte as "%XX" (upper-case hex), so the text cannot add parts or parameters to the link.
std::string PercentEncode(std::string_view text, std::string_view alsoKeep = {});

}  // namespace engine
