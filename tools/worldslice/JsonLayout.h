// Writes JSON the way our hand-written scene files look: short values on one line, long ones opened up.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace worldslice {

using Json = nlohmann::ordered_json;

/// Two-space indents; an object or array that fits in `width` columns stays on one line.
std::string LayOut(const Json& value, int width = 110);

}  // namespace worldslice
