// Readable JSON: the same shape as the hand-written scene and template files.
#include "tools/worldslice/JsonLayout.h"

namespace worldslice {
namespace {

// Two recursive writers share the work: this one renders a value on a single line, and Write keeps
// that line when it fits or opens the container and treats each child the same way. Members keep
// their insertion order because Json is an ordered type.
std::string OneLine(const Json& value) {
    if (value.is_object()) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            // Dumping the key as JSON adds its quotes and escapes.
            out += (first ? "" : ", ") + Json(key).dump() + ": " + OneLine(item);
            first = false;
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + OneLine(value[i]);
        return out + "]";
    }
    return value.dump();
}

/// `lead` is how many columns the key in front of the value takes on its line.
std::string Write(const Json& value, int depth, int lead, int width) {
    std::string line = OneLine(value);
    // Indent, key and text together must fit the width. Scalars and empty containers have nothing
    // to open, so they stay on one line however long they are.
    if (2 * depth + lead + static_cast<int>(line.size()) <= width || !value.is_structured() || value.empty())
        return line;
    const std::string pad(static_cast<size_t>(2 * (depth + 1)), ' ');
    std::string out = value.is_object() ? "{\n" : "[\n";
    bool first = true;
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            const std::string name = Json(key).dump() + ": ";
            // The key's length goes along as `lead`, since the child starts after it on the same
            // line.
            out += (first ? "" : ",\n") + pad + name +
                   Write(item, depth + 1, static_cast<int>(name.size()), width);
            first = false;
        }
    } else {
        for (const Json& item : value) {
            out += (first ? "" : ",\n") + pad + Write(item, depth + 1, 0, width);
            first = false;
        }
    }
    return out + "\n" + std::string(static_cast<size_t>(2 * depth), ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace

std::string LayOut(const Json& value, int width) {
    return Write(value, 0, 0, width) + "\n";
}

}  // namespace worldslice
