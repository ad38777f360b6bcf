// Key names as scripts write them.
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;

// Checks the mapping between keys and names in both directions: the name of each key value from 1
// up must parse back to that same key, and a fixed list pins down the aliases, letter case and
// rejected names.
TEST(KeyCodeTest, EveryKeyReadsBackFromItsOwnName) {
    for (int i = 1; i < engine::kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(key)), key) << engine::KeyCodeName(key);
    }
}

TEST(KeyCodeTest, AliasesAndCaseAreAccepted) {
    // A rejected name must give an empty optional, not some default key. "7" is the digit key
    // Alpha7, but "12" is no key.
    const struct {
        const char* name;
        std::optional<KeyCode> key;
    } cases[] = {
        {"w", KeyCode::W},        {"SPACE", KeyCode::Space},     {"7", KeyCode::Alpha7},
        {"Up", KeyCode::UpArrow}, {"shift", KeyCode::LeftShift}, {"Return", KeyCode::Enter},
        {"Esc", KeyCode::Escape}, {"f11", KeyCode::F11},         {"None", std::nullopt},
        {"", std::nullopt},       {"Wibble", std::nullopt},      {"12", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::KeyCodeFromName(c.name), c.key) << c.name;
}

}  // namespace
