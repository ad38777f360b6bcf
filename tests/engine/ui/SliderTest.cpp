// Sliders: pressing and dragging set the value along the track; fill and handle follow it.
#include "tests/engine/ui/UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;

// A 400 x 40 track from (440, 340), with a fill and a handle.
constexpr const char* kHeightSlider = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Height", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [440, 340], "sizeDelta": [400, 40]}, {"type": "UiImage"},
       {"type": "Slider", "minValue": 10, "maxValue": 20, "value": 15,
        "fillRect": {"ref": "Canvas/Height/FillArea/Fill"}, "handleRect": {"ref": "Canvas/Height/HandleArea/Handle"}}],
     "children": [
       {"name": "FillArea", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
          "sizeDelta": [0, 0]}, {"type": "UiImage"}]}]},
       {"name": "HandleArea", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [{"name": "Handle", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 1],
          "sizeDelta": [20, 0]}, {"type": "UiImage"}]}]}]}
  ]}]})";

// Drives sliders with injected pointers and through their setters, then reads back the value, the
// listener calls and the anchors of fill and handle. A pointer position becomes a fraction of the
// track, the direction may reverse it, and the range from minValue to maxValue turns it into the
// value. The value in turn sets the anchors, so fill and handle follow both pointer and setter.
// Pointer tests need an EventSystem in the scene and a call to Frames() before they read anything;
// the setter test needs neither.
class SliderTest : public UiFixture {
protected:
    Slider& Height() { return *Find("Canvas/Height")->GetComponent<Slider>(); }
    RectTransform& Rect(const std::string& path) { return *Find(path)->GetComponent<RectTransform>(); }
};

TEST_F(SliderTest, PressingAndDraggingMoveTheValueAndTheFillAndHandleFollow) {
    ASSERT_TRUE(Load(kHeightSlider));
    Slider& slider = Height();
    EXPECT_FLOAT_EQ(slider.value(), 15);
    // The value 15 is halfway from 10 to 20, and the handle's anchor already shows that fraction
    // before any input.
    EXPECT_FLOAT_EQ(Rect("Canvas/Height/HandleArea/Handle").anchorMin.x, 0.5f);
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    Input::InjectPointerDown(1, 540, 360);
    Frames(1);
    // 540 is 100 pixels into a track of 400, a quarter of the way, so 10 + 0.25 * 10 = 12.5.
    // Pressing alone sets the value, without a drag.
    EXPECT_FLOAT_EQ(slider.value(), 12.5f);
    Input::InjectPointerMove(1, 740, 500);  // off the track: the drag stays with the slider
    Frames(1);
    // Only the position along the track counts: 740 gives 0.75 whatever its height.
    EXPECT_FLOAT_EQ(slider.value(), 17.5f);
    Input::InjectPointerMove(1, 1000, 360);
    Frames(1);
    Input::InjectPointerMove(1, 1100, 360);
    Input::InjectPointerUp(1, 1100, 360);
    Frames(1);
    // Both 1000 and 1100 lie beyond the track's end at 840 and clamp to 20. The second leaves the
    // value as it was, so there are three calls and not four.
    EXPECT_EQ(changes, (std::vector<float>{12.5f, 17.5f, 20}));

    // Placed after the comparison, because setting a new value calls the listener too and would
    // add an entry to the list.
    slider.SetValue(12.5f);
    const RectTransform& fill = Rect("Canvas/Height/FillArea/Fill");
    EXPECT_FLOAT_EQ(fill.anchorMin.x, 0);
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(fill.anchorMax.y, 1) << "the other axis is left alone";
    // The fill's right edge is at 440 + 0.25 * 400 = 540, and the handle's pivot has to be at the
    // same x.
    EXPECT_NEAR(fill.GetScreenCorners()[2].x, 540, 1e-3f);
    EXPECT_NEAR(Rect("Canvas/Height/HandleArea/Handle").screenPosition().x, 540, 1e-3f);

    // Pressing on the handle reaches the slider through the handle's parents.
    Input::InjectPointerDown(2, 540, 360);
    Input::InjectPointerMove(2, 640, 360);
    Frames(1);
    // 640 is 200 pixels into the track, so the value is back in the middle.
    EXPECT_FLOAT_EQ(slider.value(), 15);
}

// The pointer is 100 pixels from the left or bottom end of a 400 pixel track, a fraction of 0.25.
// The two reversed directions count from the other end and give 0.75. The vertical cases swap
// width and height, so reading the wrong axis would give 0.5. The sliders have no fill or handle,
// which are optional.
TEST_F(SliderTest, DirectionDecidesWhichWayTheTrackRuns) {
    const struct {
        const char* direction;
        Vector2 size;
        Vector2 pointer;
        float normalized;
    } cases[] = {
        {"LeftToRight", {400, 40}, {100, 20}, 0.25f},
        {"RightToLeft", {400, 40}, {100, 20}, 0.75f},
        {"BottomToTop", {40, 400}, {20, 100}, 0.25f},
        {"TopToBottom", {40, 400}, {20, 100}, 0.75f},
    };
    for (const auto& c : cases) {
        world.reset();
        world = std::make_unique<World>();
        const Json scene = {{"objects",
                             {{{"name", "EventSystem"}, {"components", {{{"type", "EventSystem"}}}}},
                              {{"name", "Canvas"},
                               {"components", {{{"type", "Canvas"}}}},
                               {"children",
                                {{{"name", "S"},
                                  {"components",
                                   {{{"type", "RectTransform"},
                                     {"anchorMin", {0, 0}},
                                     {"anchorMax", {0, 0}},
                                     {"pivot", {0, 0}},
                                     {"sizeDelta", {c.size.x, c.size.y}}},
                                    {{"type", "UiImage"}},
                                    {{"type", "Slider"}, {"direction", c.direction}}}}}}}}}}};
        ASSERT_TRUE(Load(scene.dump()));
        Input::InjectPointerDown(1, c.pointer.x, c.pointer.y);
        Frames(1);
        const Slider& slider = *Find("Canvas/S")->GetComponent<Slider>();
        EXPECT_FLOAT_EQ(slider.normalizedValue(), c.normalized) << c.direction;
    }
}

TEST_F(SliderTest, ValuesAreClampedRoundedAndNotifiedOnlyWhenTheyChange) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Over", "components": [{"type": "RectTransform"}, {"type": "Slider", "maxValue": 20, "value": 30}]},
      {"name": "Whole", "components": [{"type": "RectTransform"}, {"type": "Slider", "maxValue": 10, "value": 4.4, "wholeNumbers": true}]}]}]})"));
    // Values from the scene go through the same limits as later ones: 30 is cut to 20 while
    // loading, and 4.4 becomes 4 in the whole-number slider.
    EXPECT_FLOAT_EQ(Find("Canvas/Over")->GetComponent<Slider>()->value(), 20);
    Slider& whole = *Find("Canvas/Whole")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(whole.value(), 4);
    int notified = 0;
    whole.onValueChanged.AddListener([&](float) { ++notified; });
    // Rounds to 4, the value it already has, so the listener stays silent. The comparison has to
    // use the rounded value, or 4.2 would count as a change.
    whole.SetValue(4.2f);
    // Does change the value, to 7, and the count below shows that the listener was not told.
    whole.SetValueWithoutNotify(7);
    EXPECT_EQ(notified, 0);
    whole.SetNormalizedValue(0.66f);
    EXPECT_FLOAT_EQ(whole.value(), 7) << "6.6 rounds to the current value";
    // Clamped to the lower limit 0. This is the one step that both changes the value and notifies.
    whole.SetValue(-3);
    EXPECT_FLOAT_EQ(whole.value(), 0);
    EXPECT_EQ(notified, 1);
}

// The press would give 12.5 and the drag 19 if they were accepted, so an unchanged 15 shows that
// both were ignored.
TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    ASSERT_TRUE(Load(kHeightSlider));
    Height().interactable = false;
    Input::InjectPointerDown(1, 540, 360);
    Input::InjectPointerMove(1, 800, 360);
    Frames(1);
    EXPECT_FLOAT_EQ(Height().value(), 15);
}

}  // namespace
}  // namespace quentest
