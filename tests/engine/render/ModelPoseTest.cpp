// ModelPose: channel motions over clip time, wrap modes, hierarchy and weighted blending.
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelPose.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// A post with an arm: the arm swings about z, the post bobs and can fall over about x.
constexpr const char* kModel = R"({
  "clips": [
    {"name": "swing", "length": 2.0, "wrap": "loop"},
    {"name": "raise", "length": 1.0, "wrap": "clamp"},
    {"name": "bob", "length": 1.0, "wrap": "loop"},
    {"name": "death", "length": 1.0, "wrap": "once"}
  ],
  "parts": [
    {"name": "post", "shape": "box", "size": [0.2, 2, 0.2], "centre": [0, 1, 0]},
    {"name": "arm", "parent": "post", "shape": "box", "size": [1, 0.1, 0.1], "position": [0, 2, 0], "centre": [0.5, 0, 0]}
  ],
  "poses": {
    "swing": [{"part": "arm", "type": "rotate", "axis": [0, 0, 1], "amplitude": 40}],
    "raise": [{"part": "arm", "type": "rotate", "axis": [0, 0, 1], "bias": 90}],
    "bob": [{"part": "post", "type": "move", "axis": [0, 2, 0], "amplitude": 0.5, "wave": "bounce"}],
    "death": [{"part": "post", "type": "fall", "axis": [1, 0, 0], "angle": 90, "end": 0.5}]
  }
})";

// Parses the post and arm afresh for each test. Matrices follow the order of the parts, so index 0
// is the post and 1 the arm. A sample holds a clip name, a time and a weight. The time counts in
// clip lengths, not seconds: the swing lasts 2 seconds, yet it peaks at 0.25.
class ModelPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto parsed = ParseModel(kModel, "Post.json");
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // model that did not parse.
        ASSERT_TRUE(parsed) << parsed.Error();
        model = std::move(parsed).Value();
    }

    // Where the arm's tip (1 unit along its x) ends up in model space.
    glm::vec3 ArmTip(std::vector<ClipSample> samples) {
        // A new pose on each call keeps the result of one case from reaching the next.
        ModelPose pose(model);
        const auto matrices = pose.Evaluate(samples);
        return glm::vec3(matrices[1] * glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    }

    // The arm turns about the point (0, 2, 0) at the top of the post, so 0 degrees gives (1, 2, 0)
    // and 90 degrees gives (0, 3, 0).
    static glm::vec3 TipAtAngle(float degrees) {
        const float r = glm::radians(degrees);
        return {std::cos(r), 2.0f + std::sin(r), 0.0f};
    }

    ModelDefinition model;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << what << ": got " << actual.x << "," << actual.y << "," << actual.z << " expected " << expected.x
        << "," << expected.y << "," << expected.z;
}

TEST_F(ModelPoseTest, RestPoseWithoutSamplesPlacesPartsByTheirHierarchy) {
    ExpectNear(ArmTip({}), {1.0f, 2.0f, 0.0f}, "rest");
    // A clip the model does not have is passed over even at full weight, and the parts stay at
    // rest.
    ExpectNear(ArmTip({{"no such clip", 0.5f, 1.0f}}), {1.0f, 2.0f, 0.0f}, "unknown clip");
}

TEST_F(ModelPoseTest, RotateFollowsTheSineOfTheClipTime) {
    struct Case {
        float time;
        float degrees;
    };
    // amplitude 40, one cycle per clip; loop wraps 1.25 onto 0.25 and -0.75 onto 0.25 too.
    const Case cases[] = {{0.0f, 0.0f},    {0.25f, 40.0f}, {0.5f, 0.0f},
                          {0.75f, -40.0f}, {1.25f, 40.0f}, {-0.75f, 40.0f}};
    for (const Case& c : cases) ExpectNear(ArmTip({{"swing", c.time, 1.0f}}), TipAtAngle(c.degrees), "swing");
}

TEST_F(ModelPoseTest, MoveBouncesAlongItsUnitAxisAndCarriesChildren) {
    // The axis is given as (0, 2, 0) but is brought to unit length, so an amplitude of 0.5 lifts
    // by 0.5 and not by 1. The arm has no channel in this clip and rises with its parent.
    ExpectNear(ArmTip({{"bob", 0.25f, 1.0f}}), {1.0f, 2.5f, 0.0f}, "top of the bounce");
    // A plain sine would be at its lowest here and put the tip at 1.5. The bounce goes up in both
    // halves of the cycle.
    ExpectNear(ArmTip({{"bob", 0.75f, 1.0f}}), {1.0f, 2.5f, 0.0f}, "bounce stays above rest");
}

TEST_F(ModelPoseTest, FallTipsOverDuringItsSpanAndHolds) {
    // Falling about +x by 90 degrees lays the post's up axis along +z.
    ExpectNear(ArmTip({{"death", 0.0f, 1.0f}}), {1.0f, 2.0f, 0.0f}, "start");
    // The fall ends at 0.5 of the clip. The tip started at (1, 2, 0), and a quarter turn about x
    // moves its height of 2 into z.
    ExpectNear(ArmTip({{"death", 0.5f, 1.0f}}), {1.0f, 0.0f, 2.0f}, "end of the fall");
    ExpectNear(ArmTip({{"death", 1.0f, 1.0f}}), {1.0f, 0.0f, 2.0f}, "held");
    ExpectNear(ArmTip({{"death", 3.0f, 1.0f}}), {1.0f, 0.0f, 2.0f}, "once clamps past the end");
    // This is the middle of a fall from 0 to 0.5. An even turn would be at 45 degrees with the tip
    // 1.41 high, so a higher tip means less than half the angle is covered.
    const glm::vec3 halfway = ArmTip({{"death", 0.25f, 1.0f}});
    EXPECT_GT(halfway.y, std::cos(glm::radians(45.0f)) * 2.0f) << "eased in: slower at first";
}

TEST_F(ModelPoseTest, WeightsBlendRotationsAndLeaveTheRestToTheRestPose) {
    struct Case {
        const char* name;
        std::vector<ClipSample> samples;
        float degrees;
    };
    // Weights that add up to less than 1 leave the remainder to the rest pose, so half of 90 gives
    // 45. Larger sums are scaled down to 1: weights of 2 and 2 act as halves, and (90 + 40) / 2
    // gives 65 in both cases.
    const Case cases[] = {
        {"full weight", {{"raise", 1.0f, 1.0f}}, 90.0f},
        {"half weight blends with rest", {{"raise", 1.0f, 0.5f}}, 45.0f},
        {"half and half", {{"raise", 1.0f, 0.5f}, {"swing", 0.25f, 0.5f}}, 65.0f},
        {"weights above one are normalised", {{"raise", 1.0f, 2.0f}, {"swing", 0.25f, 2.0f}}, 65.0f},
        {"zero weight is ignored", {{"raise", 1.0f, 0.0f}, {"swing", 0.25f, 1.0f}}, 40.0f},
    };
    for (const Case& c : cases) {
        const glm::vec3 tip = ArmTip(c.samples);
        // Normalised lerp between two rotations about one axis stays on that axis.
        const float degrees = glm::degrees(std::atan2(tip.y - 2.0f, tip.x));
        EXPECT_NEAR(degrees, c.degrees, 0.5f) << c.name;
        // The arm must keep its length through the blend. Averaging the tips at 0 and 90 degrees,
        // for example, would shorten it to about 0.71.
        EXPECT_NEAR(glm::length(glm::vec2(tip.x, tip.y - 2.0f)), 1.0f, 1e-4f) << c.name;
    }
}

TEST_F(ModelPoseTest, OffsetsBlendLinearlyByWeight) {
    ModelPose pose(model);
    // The bounce is at its peak of 0.5, and a weight of 0.5 leaves 0.25 of it.
    const ClipSample samples[] = {{"bob", 0.25f, 0.5f}};
    const glm::vec3 post = glm::vec3(pose.Evaluate(samples)[0] * glm::vec4(0, 0, 0, 1));
    ExpectNear(post, {0.0f, 0.25f, 0.0f}, "half a bounce");
    ExpectNear(glm::vec3(pose.Matrices()[0][3]), post, "Matrices keeps the last result");
}

TEST_F(ModelPoseTest, ExampleModelPosesEveryClip) {
    const auto loaded = LoadModelFile(QUEN_SOURCE_DIR "/assets/models/Example.json");
    ASSERT_TRUE(loaded) << loaded.Error();
    ModelPose pose(loaded.Value());
    const ModelDefinition& fox = loaded.Value();
    const int head = fox.FindPart("head");
    // Before the first Evaluate, Matrices already holds the rest pose. The position is copied here
    // because Evaluate below replaces what Matrices returns. Column 3 of a matrix is where the
    // part's origin lies.
    const glm::vec3 restHead(pose.Matrices()[head][3]);

    const ClipSample dead[] = {{"death", 1.0f, 1.0f}};
    const glm::vec3 deadHead(pose.Evaluate(dead)[head][3]);
    EXPECT_LT(deadHead.y, 0.3f) << "the body lies on its side";
    EXPECT_GT(restHead.y, 0.8f);

    // The weights add up to 1, so the rest pose takes no share. The clips are at different times,
    // as each sample has its own.
    const ClipSample walking[] = {{"walk", 0.75f, 0.7f}, {"idle", 0.6f, 0.3f}};
    const auto matrices = pose.Evaluate(walking);
    const int leg = fox.FindPart("legFrontLeft");
    // The point lies 0.48 below the leg's pivot in the leg's own space, so it shows the swing that
    // the pivot itself would not.
    const glm::vec3 foot(matrices[leg] * glm::vec4(0.0f, -0.48f, 0.0f, 1.0f));
    EXPECT_GT(foot.z, 0.4f + 0.1f) << "the front leg swings forward at three quarters of the step";
}

}  // namespace
}  // namespace engine
