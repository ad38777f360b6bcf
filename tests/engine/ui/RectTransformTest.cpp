// Rect transforms: anchors, pivots, sizes, canvas scaling, rotation and re-parenting in place.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;

// Checks the arithmetic that turns anchors, pivot, anchored position and size into screen corners.
// Expected numbers are in pixels with the origin at the bottom left, and corner 0 is the bottom
// left and corner 2 the top right of an unturned rectangle. The tests load a canvas with a few
// rectangles, some change the screen, position or parent, and then read the corners, pivot or
// local values back. ExpectNear() compares one point by axis, and ExpectSameCorners() builds on it
// to show that a rectangle has not moved at all.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Compares all four corners, because two opposite ones do not settle the angle and proportions of
// a turned rectangle. The index in the message tells which corner is off.
void ExpectSameCorners(const RectTransform& rect, const std::array<Vector2, 4>& expected,
                       const std::string& what) {
    const auto corners = rect.GetScreenCorners();
    for (size_t i = 0; i < 4; ++i) ExpectNear(corners[i], expected[i], what + " corner " + std::to_string(i));
}

class RectTransformTest : public UiFixture {
protected:
    // Both lookups are dereferenced without a check, so the path must name an existing object that
    // has a RectTransform.
    RectTransform& Rect(const std::string& path) { return *Find(path)->GetComponent<RectTransform>(); }
};

// The anchors pick a point or span in the parent, sizeDelta is added to that span, and the pivot
// decides which point of the box sits at the anchored position. With stretched anchors and -40,
// the width is 1280 - 40 = 1240, centred from 20 to 1260. Pinned to the top right with -20 and a
// width of 100, the box runs from 1160 to 1260.
TEST_F(RectTransformTest, CornersFollowAnchorsPivotsPositionsAndSizes) {
    const struct {
        // Holds only the fields that matter to the case; the rest keep their defaults. The empty
        // object shows these: a 100 x 100 box centred in the parent, from (590, 310) to (690,
        // 410).
        const char* rect;
        Vector2 bottomLeft;
        Vector2 topRight;
    } cases[] = {
        {R"({})", {590, 310}, {690, 410}},
        {R"({"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [10, 10], "sizeDelta": [200, 100]})",
         {10, 10},
         {210, 110}},
        {R"({"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -20], "sizeDelta": [100, 50]})",
         {1160, 650},
         {1260, 700}},
        {R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]})", {20, 20}, {1260, 700}},
        {R"({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 30], "sizeDelta": [300, 60]})",
         {490, 30},
         {790, 90}},
        {R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 80]})",
         {0, 640},
         {1280, 720}},
    };
    for (const auto& c : cases) {
        world.reset();
        world = std::make_unique<World>();
        Json rect = Json::parse(c.rect);
        // Added after parsing so that the table, whose text also serves as the failure message,
        // need not repeat the type.
        rect["type"] = "RectTransform";
        const Json scene = {{"objects",
                             {{{"name", "Canvas"},
                               {"components", {{{"type", "Canvas"}}}},
                               {"children", {{{"name", "Box"}, {"components", {rect}}}}}}}}};
        ASSERT_TRUE(Load(scene.dump()));
        const auto corners = Rect("Canvas/Box").GetScreenCorners();
        ExpectNear(corners[0], c.bottomLeft, c.rect);
        ExpectNear(corners[2], c.topRight, c.rect);
    }
}

// Panel covers (10, 10) to (210, 110). Fill takes the left half of it, 100 wide, so its top right
// corner is at (110, 110). Measured against the whole canvas it would be at (640, 720) instead.
TEST_F(RectTransformTest, ChildrenArePlacedInsideTheirParentsRectangle) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [10, 10], "sizeDelta": [200, 100]}],
       "children": [{"name": "Tab", "components": [{"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
         "pivot": [0, 0.5], "anchoredPosition": [5, 0], "sizeDelta": [20, 20]}]},
         {"name": "Group", "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
           "anchorMax": [0.5, 1], "pivot": [0, 0], "sizeDelta": [0, 0]}]}]}]}]}]})"));
    // The anchor is the middle of the panel's right edge, (210, 60). Adding 5 gives the left side
    // at 215, and half of the height of 20 below 60 gives 50.
    ExpectNear(Rect("Canvas/Panel/Tab").GetScreenCorners()[0], {215, 50}, "tab");
    // "Group" has no rect transform: its child is placed in the panel's rectangle.
    ExpectNear(Rect("Canvas/Panel/Group/Fill").GetScreenCorners()[2], {110, 110}, "fill");
}

TEST_F(RectTransformTest, CanvasScalesTheLayoutWithTheScreen) {
    const struct {
        Vector2 screen;
        Vector2 reference;
        // Weighs the width ratio against the height ratio: 0 follows the width, 1 the height. On
        // 1280 x 1440 the ratios are 1 and 2, so the scale is 1 or 2 at the ends and their
        // geometric mean, the square root of 2, at 0.5. A reference of 0 x 0 turns scaling off and
        // gives 1.
        float match;
        float scale;
    } cases[] = {
        {{1280, 720}, {1280, 720}, 0.5f, 1},     {{2560, 1440}, {1280, 720}, 0.5f, 2},
        {{1920, 1080}, {1280, 720}, 0.5f, 1.5f}, {{1280, 1440}, {1280, 720}, 0.5f, std::sqrt(2.0f)},
        {{1280, 1440}, {1280, 720}, 0, 1},       {{1280, 1440}, {1280, 720}, 1, 2},
        {{640, 720}, {1280, 720}, 0, 0.5f},      {{2560, 1440}, {0, 0}, 0.5f, 1},
    };
    for (const auto& c : cases) {
        world.reset();
        world = std::make_unique<World>();
        // Set before loading, so that the canvas is laid out for this case's screen and not for
        // the one before.
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        const Json scene = {{"objects",
                             {{{"name", "Canvas"},
                               {"components",
                                {{{"type", "Canvas"},
                                  {"referenceResolution", {c.reference.x, c.reference.y}},
                                  {"matchWidthOrHeight", c.match}}}},
                               {"children",
                                {{{"name", "Corner"},
                                  {"components",
                                   {{{"type", "RectTransform"},
                                     {"anchorMin", {1, 1}},
                                     {"anchorMax", {1, 1}},
                                     {"pivot", {1, 1}},
                                     {"sizeDelta", {100, 50}}}}}}}}}}}};
        ASSERT_TRUE(Load(scene.dump()));
        const std::string what = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
        EXPECT_NEAR(Find("Canvas")->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f) << what;
        const auto corners = Rect("Canvas/Corner").GetScreenCorners();
        // Anchor and pivot are both the top right, so this corner must meet the screen's corner at
        // every scale. The tolerance is wider than the default because the coordinates run into
        // the thousands and one scale is irrational.
        ExpectNear(corners[2], c.screen, what, 1e-2f);
        // Only the size shows the scale here: at 1.5 the box is 150 x 75 pixels.
        ExpectNear(corners[2] - corners[0], Vector2(100, 50) * c.scale, what, 1e-2f);
    }
}

TEST_F(RectTransformTest, RotationAndScaleComeFromTheTransform) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Disc", "transform": {"rotation": [0, 0, 90]},
       "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}]},
      {"name": "Big", "transform": {"scale": [2, 2, 1]}, "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}],
       "children": [{"name": "Dot", "components": [{"type": "RectTransform", "anchoredPosition": [20, 0], "sizeDelta": [10, 10]}]}]}
    ]}]})"));
    const RectTransform& disc = Rect("Canvas/Disc");
    // The bottom left corner lies at (-100, -50) from the centre. A counter-clockwise quarter turn
    // makes that (50, -100), which from (640, 360) gives (690, 260).
    ExpectNear(disc.GetScreenCorners()[0], {690, 260}, "rotated bottom-left");
    EXPECT_NEAR(disc.layout().rotationDegrees(), 90, 1e-3f);
    // The turned box spans 590 to 690 across and 260 to 460 up, the unturned one 540 to 740 and
    // 310 to 410. The two points each lie in just one of them.
    EXPECT_TRUE(disc.Contains({640, 440})) << "inside the turned rectangle";
    EXPECT_FALSE(disc.Contains({720, 360})) << "inside the unturned one only";
    // The parent's scale applies to the child's offset as well as its size: 20 units become 40
    // pixels from the centre at 640.
    ExpectNear(Rect("Canvas/Big/Dot").screenPosition(), {680, 360}, "scaled offset");
    ExpectNear(Rect("Canvas/Big/Dot").layout().pixelScale(), {2, 2}, "scaled size");
}

TEST_F(RectTransformTest, ScreenPositionAndLocalPointsUseCanvasUnits) {
    Screen::SetSize(2560, 1440);
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Pad", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 150]}],
       "children": [{"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}]}]}]}]})"));
    RectTransform& knob = Rect("Canvas/Pad/Knob");
    knob.SetScreenPosition({1000, 300});
    ExpectNear(knob.screenPosition(), {1000, 300}, "moved pivot");
    // At a scale of 2 the pad's centre is at (400, 300) in pixels. Moving the knob's pivot to x =
    // 1000 is 600 pixels, or 300 units, from there.
    ExpectNear(knob.anchoredPosition, {300, 0}, "in canvas units");
    Vector2 local;
    ASSERT_TRUE(knob.ScreenPointToLocal({1020, 300}, local));
    // Local points are measured from the pivot and in units, so 20 pixels to the right become 10.
    ExpectNear(local, {10, 0}, "local point");
}

TEST_F(RectTransformTest, ReparentingKeepsTheScreenPlaceAndRestoresBySiblingIndex) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "transform": {"scale": [2, 2, 1]}, "components": [{"type": "RectTransform", "anchorMin": [0, 0],
           "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 50], "sizeDelta": [300, 200]}],
         "children": [{"name": "Before"}, {"name": "Buy", "components": [{"type": "RectTransform", "anchorMin": [1, 1],
           "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -10], "sizeDelta": [80, 40]}]}, {"name": "After"}]}]},
      {"name": "Tutorial", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
        {"name": "Dim", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
        {"name": "Slot", "transform": {"rotation": [0, 0, 30]}, "components": [{"type": "RectTransform", "anchorMin": [0, 0],
           "anchorMax": [1, 0], "anchoredPosition": [40, 200], "sizeDelta": [-300, 120]}]}]}
    ]})"));
    RectTransform& buy = Rect("Canvas/Panel/Buy");
    Transform* panel = &Find("Canvas/Panel")->transform();
    // Saved before the first move, as it counts places among the panel's children: 1, between
    // Before and After.
    const size_t index = buy.transform().GetSiblingIndex();
    const auto original = buy.GetScreenCorners();
    // The panel's top right is at 100 + 2 * 300 = 700 and 50 + 2 * 200 = 450. The offset of -10 is
    // doubled too, which leaves (680, 430).
    ExpectNear(original[2], {680, 430}, "inside the scaled panel");

    buy.SetParent(&Find("Tutorial")->transform());
    ExpectSameCorners(buy, original, "on the tutorial canvas");
    EXPECT_EQ(buy.object().Path(), "Tutorial/Buy");
    // The slot is turned by 30 degrees and the canvas above it is not scaled like the panel, so
    // keeping the corners takes a matching change of the local rotation and scale, not only of the
    // position.
    buy.SetParent(&Find("Tutorial/Slot")->transform());
    ExpectSameCorners(buy, original, "in a turned slot");

    buy.SetParent(panel);
    // Comes after SetParent(), since the index refers to the panel's list of children.
    buy.transform().SetSiblingIndex(index);
    ExpectSameCorners(buy, original, "restored");
    EXPECT_EQ(panel->GetChild(index), &buy.transform());
    // The local values must return too, not just the picture. A later change of layout works from
    // them, so leftovers from the two other parents would show then.
    ExpectNear(buy.anchoredPosition, {-10, -10}, "restored anchored position");
    ExpectNear(buy.sizeDelta, {80, 40}, "restored size");
    ExpectNear(Vector2(buy.transform().localScale()), {1, 1}, "restored scale");

    // With false the local values are kept and the screen place is given up: -10 from the canvas
    // corner (1280, 720), now at scale 1, is (1270, 710).
    buy.SetParent(&Find("Tutorial")->transform(), false);
    ExpectNear(buy.anchoredPosition, {-10, -10}, "kept local values");
    ExpectNear(buy.GetScreenCorners()[2], {1270, 710}, "moved with the local values");
}

}  // namespace
}  // namespace quentest
