// JsonLayout: short values stay on one line, long ones open up with two-space indents.
#include "tools/worldslice/JsonLayout.h"

#include <gtest/gtest.h>

namespace {

using worldslice::Json;
using worldslice::LayOut;

// Lays parsed JSON out as text and compares it with exact strings, then parses laid-out text again
// to show that the value survives.
TEST(JsonLayoutTest, ShortValuesStayOnOneLineAndLongOnesOpenUp) {
    const Json small = Json::parse(R"({"name": "Spawn1", "position": [1.5, 2, -3]})");
    EXPECT_EQ(LayOut(small), "{\"name\": \"Spawn1\", \"position\": [1.5, 2, -3]}\n");
    const Json nested =
        Json::parse(R"({"name": "Farm", "children": [{"name": "A"}, {"name": "B"}], "tag": "food"})");
    // At width 50 the whole object is too long and opens up, while the children line, 45
    // characters with indent and comma, stays whole.
    EXPECT_EQ(LayOut(nested, 50),
              "{\n  \"name\": \"Farm\",\n  \"children\": [{\"name\": \"A\"}, {\"name\": \"B\"}],\n  \"tag\": "
              "\"food\"\n}\n");
    // An empty array has nothing to open, so it stays as [] even where the width is far too small.
    EXPECT_EQ(LayOut(Json::parse(R"({"children": []})"), 4), "{\n  \"children\": []\n}\n");
}

TEST(JsonLayoutTest, TheOutputReadsBackAsTheSameValue) {
    const Json value = Json::parse(R"({"objects": [{"name": "Lake", "components": [{"type": "WaterSurface",
        "size": [552.5, 552.5], "color": "#3366aa"}], "children": [{"name": "x", "tag": "water"}]}]})");
    // Comparing values leaves white space out of it; the narrow width forces the nested objects
    // open.
    EXPECT_EQ(Json::parse(LayOut(value, 20)), value);
}

}  // namespace
