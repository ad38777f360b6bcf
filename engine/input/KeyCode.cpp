// Names of the key codes, for scripts and diagnostics.
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// Converts key codes to script names and back. The table is indexed by a code's integer value, so
// its order must match the KeyCode enum; a misplaced entry would give wrong results in both
// directions. Name lookup tries a single digit first, then this table, then the aliases, ignoring
// case in the last two.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",       "A",         "B",          "C",           "D",
    "E",          "F",         "G",          "H",           "I",
    "J",          "K",         "L",          "M",           "N",
    "O",          "P",         "Q",          "R",           "S",
    "T",          "U",         "V",          "W",           "X",
    "Y",          "Z",         "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",     "Alpha9",    "UpArrow",    "DownArrow",   "LeftArrow",
    "RightArrow", "Space",     "Enter",      "Escape",      "Tab",
    "Backspace",  "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",  "F1",         "F2",          "F3",
    "F4",         "F5",        "F6",         "F7",          "F8",
    "F9",         "F10",       "F11",        "F12",
};

struct Alias {
    std::string_view name;
    KeyCode key;
};
constexpr Alias kAliases[] = {
    {"up", KeyCode::UpArrow},          {"down", KeyCode::DownArrow},  {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},    {"shift", KeyCode::LeftShift}, {"ctrl", KeyCode::LeftControl},
    {"control", KeyCode::LeftControl}, {"alt", KeyCode::LeftAlt},     {"return", KeyCode::Enter},
    {"esc", KeyCode::Escape},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, and a plain char outside ASCII
        // may be negative, hence the cast.
        const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int index = static_cast<int>(key);
    // Codes outside the table, such as Count, read as "None" instead of indexing past its end.
    return index >= 0 && index < kKeyCodeCount ? kNames[static_cast<size_t>(index)] : "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        // Relies on Alpha0 to Alpha9 being consecutive: '7' - '0' is 7, which lands on Alpha7.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    // "None" is not a key anyone can press.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        if (SameIgnoringCase(name, kNames[static_cast<size_t>(i)])) return static_cast<KeyCode>(i);
    }
    // Names that give no side resolve to the left key: "CTRL" matches "ctrl" and yields
    // LeftControl.
    for (const Alias& alias : kAliases) {
        if (SameIgnoringCase(name, alias.name)) return alias.key;
    }
    return std::nullopt;
}

}  // namespace engine
