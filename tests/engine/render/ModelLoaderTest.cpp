// ParseModel and LoadModelFile: the example model, and errors that name the file and the key.
#include "engine/render/ModelLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Checks the loader from both sides: the example file must give the expected parts, clips and
// channels, and a table of faulty texts must give the expected messages. ParseModel takes the text
// and a source name that opens its errors, while LoadModelFile takes a path and uses that as the
// name. Links between parts are stored as indices into the parts list, so the tests look names up
// with FindPart before they compare.
const std::string kExamplePath = QUEN_SOURCE_DIR "/assets/models/Example.json";

TEST(ModelLoaderTest, ExampleModelLoadsWithItsHierarchyClipsAndPoses) {
    const auto loaded = LoadModelFile(kExamplePath);
    // The value may be taken only from a successful result, so the test ends here if the file did
    // not load.
    ASSERT_TRUE(loaded) << loaded.Error();
    const ModelDefinition& model = loaded.Value();

    EXPECT_EQ(model.parts.size(), 12u);
    ASSERT_EQ(model.clips.size(), 3u);
    EXPECT_EQ(model.clips[model.FindClip("walk")].wrap, ClipWrap::Loop);
    EXPECT_EQ(model.clips[model.FindClip("death")].wrap, ClipWrap::Once);
    EXPECT_FLOAT_EQ(model.clips[model.FindClip("death")].length, 1.2f);
    EXPECT_EQ(model.clips[model.FindClip("walk")].channels.size(), 6u);

    const ModelPart& snout = model.parts[model.FindPart("snout")];
    EXPECT_EQ(snout.shape, PrimitiveShape::Cone);
    // The chain runs from snout to head to body, and body ends it with -1, the mark of a part
    // without a parent.
    EXPECT_EQ(snout.parentIndex, model.FindPart("head"));
    EXPECT_EQ(model.parts[snout.parentIndex].parentIndex, model.FindPart("body"));
    EXPECT_EQ(model.parts[model.FindPart("body")].parentIndex, -1);
    EXPECT_EQ(snout.rotation, glm::vec3(90, 0, 0));
    // The red byte 0xf2 is 242, which becomes about 0.949 once scaled to the range 0 to 1.
    EXPECT_NEAR(snout.colour.r, 0xf2 / 255.0f, 1e-6f);

    // Channels keep the order they have in the file, so index 0 must stay the fall. Putting
    // another channel ahead of it in the death pose would break these checks.
    const PoseChannel& fall = model.clips[model.FindClip("death")].channels[0];
    EXPECT_EQ(fall.type, PoseChannelType::Fall);
    EXPECT_EQ(fall.part, model.FindPart("body"));
    EXPECT_FLOAT_EQ(fall.end, 0.6f);
}

TEST(ModelLoaderTest, ErrorsNameTheFileAndTheKey) {
    // This part and the clip below are valid by themselves. The cases built from them fail only
    // through what is added around them, so the message can be traced to one key.
    const std::string part = R"({"name": "body", "shape": "box", "size": [1, 1, 1]})";
    const std::string clips = R"("clips": [{"name": "walk", "length": 1, "wrap": "loop"}])";
    // Puts a single channel into an otherwise valid model, which is why the errors of these cases
    // all sit under poses.walk[0].
    const auto withPose = [&](const std::string& channel) {
        return "{" + clips + R"(, "parts": [)" + part + R"(], "poses": {"walk": [)" + channel + "]}}";
    };
    struct Case {
        std::string json;
        std::string expected;
    };
    // Keys are written as paths with indices from zero, so a fault in the second part is reported
    // at parts[1]. Parents must come earlier in the list than their children, which also rules out
    // cycles. Unknown keys are refused instead of skipped, so the spelling "color" is an error and
    // not a part left in its default colour.
    const Case cases[] = {
        {"{ not json", "Bad.json: not valid JSON"},
        {"[]", "Bad.json: (top level): must be an object"},
        {"{}", "Bad.json: parts: is missing"},
        {R"({"parts": []})", "Bad.json: parts: must be a non-empty array"},
        {R"({"parts": [{"name": "a", "shape": "cube", "size": [1, 1, 1]}]})",
         "Bad.json: parts[0].shape: unknown shape 'cube' (box, sphere, cylinder, cone, capsule)"},
        {R"({"parts": [{"name": "a", "shape": "box"}]})", "Bad.json: parts[0].size: is missing"},
        {R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1]}]})",
         "Bad.json: parts[0].size: must be an array of 3 numbers"},
        {R"({"parts": [{"name": "a", "shape": "box", "size": [1, 0, 1]}]})",
         "Bad.json: parts[0].size: every extent must be above 0"},
        {R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "colour": "red"}]})",
         "Bad.json: parts[0].colour: 'red' is not a colour of the form #rrggbb"},
        {R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "color": "#ffffff"}]})",
         "Bad.json: parts[0].color: unknown key"},
        {"{\"parts\": [" + part +
             R"(, {"name": "leg", "shape": "box", "size": [1, 1, 1], "parent": "hip"}]})",
         "Bad.json: parts[1].parent: 'hip' is not a part listed before 'leg'"},
        {"{\"parts\": [" + part + ", " + part + "]}", "Bad.json: parts[1].name: part 'body' is listed twice"},
        {R"({"clips": [{"name": "walk", "length": 0}], "parts": [)" + part + "]}",
         "Bad.json: clips[0].length: must be above 0"},
        {R"({"clips": [{"name": "walk", "length": 1, "wrap": "forever"}], "parts": [)" + part + "]}",
         "Bad.json: clips[0].wrap: unknown wrap 'forever' (once, loop, clamp)"},
        {"{" + clips + R"(, "parts": [)" + part + R"(], "poses": {"fly": []}})",
         "Bad.json: poses.fly: no clip named 'fly' under clips"},
        {withPose(R"({"part": "wing", "type": "rotate", "axis": [1, 0, 0]})"),
         "Bad.json: poses.walk[0].part: no part named 'wing'"},
        {withPose(R"({"part": "body", "type": "spin", "axis": [1, 0, 0]})"),
         "Bad.json: poses.walk[0].type: unknown type 'spin' (rotate, move, fall)"},
        {withPose(R"({"part": "body", "type": "rotate", "axis": [0, 0, 0]})"),
         "Bad.json: poses.walk[0].axis: must not be zero"},
        {withPose(R"({"part": "body", "type": "rotate", "axis": [1, 0, 0], "amplitude": "big"})"),
         "Bad.json: poses.walk[0].amplitude: must be a number"},
        {withPose(R"({"part": "body", "type": "fall", "axis": [1, 0, 0], "start": 0.8, "end": 0.2})"),
         "Bad.json: poses.walk[0].start: start and end must satisfy 0 <= start < end <= 1"},
    };
    for (const Case& c : cases) {
        const auto result = ParseModel(c.json, "Bad.json");
        // Stops at the first text that is wrongly accepted, because there would be no error to
        // read from it. The text is printed since the cases have no names.
        ASSERT_FALSE(result) << c.json;
        // Only the start has to match, which leaves room for details after it, such as what the
        // JSON parser reports.
        EXPECT_EQ(result.Error().rfind(c.expected, 0), 0u) << "got: " << result.Error();
    }
}

TEST(ModelLoaderTest, MissingFileIsAnErrorNamingIt) {
    const auto result = LoadModelFile("/nonexistent/models/Ghost.json");
    ASSERT_FALSE(result);
    // The whole message is compared here, so nothing may follow the reason, and the path must
    // appear just as it was passed in.
    EXPECT_EQ(result.Error(), "/nonexistent/models/Ghost.json: cannot open file");
}

}  // namespace
}  // namespace engine
