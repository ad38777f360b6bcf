// The renderer's view of the UI: canvases in sorting order, graphics in drawing order with their settings.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;

// Loads small scenes from JSON text and checks what Ui().DrawList() returns for them. DrawnPaths()
// reduces the list to object paths so that order can be compared alone, while the second test
// looks inside the items at layout, graphic, image and text. The list is requested again after the
// scene changes, and the new answer must show the change. Layout values are in screen pixels, so
// expected positions depend on the screen size set before loading.
class DrawListTest : public UiFixture {
protected:
    std::vector<std::string> DrawnPaths() {
        std::vector<std::string> paths;
        for (const UiDrawItem& item : Ui().DrawList()) paths.push_back(item.graphic->object().Path());
        return paths;
    }
};

// Hud and Menu give no sorting order and come out in scene order, while Ad with 10 comes last
// although the scene lists it first. An inactive object, a disabled image and a disabled canvas
// add nothing, and the disabled canvas also keeps its child Title out.
TEST_F(DrawListTest, CanvasesDrawInSortingOrderAndTreesParentFirstInSiblingOrder) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Ad", "components": [{"type": "Canvas", "sortingOrder": 10}], "children": [
        {"name": "Close", "components": [{"type": "UiImage"}]}]},
      {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "components": [{"type": "UiImage"}], "children": [{"name": "Fill", "components": [{"type": "UiImage"}]}]},
        {"name": "Label", "components": [{"type": "UiText"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "UiImage"}]},
        {"name": "Off", "components": [{"type": "UiImage", "enabled": false}]},
        {"name": "Window", "components": [{"type": "Canvas", "enabled": false}], "children": [
          {"name": "Title", "components": [{"type": "UiText"}]}]}]},
      {"name": "Menu", "components": [{"type": "Canvas"}], "children": [{"name": "Play", "components": [{"type": "UiImage"}]}]}
    ]})"));
    EXPECT_EQ(DrawnPaths(),
              (std::vector<std::string>{"Hud/Bar", "Hud/Bar/Fill", "Hud/Label", "Menu/Play", "Ad/Close"}));
    std::vector<const Canvas*> canvases;
    Ui().SortedCanvases(canvases);
    ASSERT_EQ(canvases.size(), 3u) << "the nested window is not a root";
    // The order is ascending, so the last canvas is the one drawn on top.
    EXPECT_EQ(canvases.back()->object().name, "Ad");

    Find("Hud/Window")->GetComponent<Canvas>()->SetEnabled(true);
    // Bar moves from index 0 to 4, behind Window, and takes Fill along. Window is enabled by now,
    // so Title appears at Window's place among Hud's children rather than after the whole of Hud.
    Find("Hud/Bar")->transform().SetSiblingIndex(4);
    Find("Ad")->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(DrawnPaths(), (std::vector<std::string>{"Hud/Label", "Hud/Window/Title", "Hud/Bar",
                                                      "Hud/Bar/Fill", "Menu/Play"}));
}

TEST_F(DrawListTest, ItemsCarryGeometryColourSpriteFillAndText) {
    // Twice 1280 x 720 on both axes, which gives the canvas a scale of 2 pixels per unit.
    Screen::SetSize(2560, 1440);
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Hud", "components": [{"type": "Canvas"}], "children": [
      {"name": "Radar", "transform": {"rotation": [0, 0, 30]},
       "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
         {"type": "UiImage", "sprite": "radar", "color": "#ff000080", "imageType": "Filled", "fillMethod": "Radial360",
          "fillOrigin": 2, "fillClockwise": false, "fillAmount": 1.5}]},
      {"name": "Coins", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "sizeDelta": [300, 50]}, {"type": "UiText", "text": "x 120", "fontSize": 28, "alignment": "MiddleRight",
         "raycastTarget": false}]}]}]})"));
    const std::vector<UiDrawItem> items = Ui().DrawList();
    ASSERT_EQ(items.size(), 2u);

    const UiDrawItem& radar = items[0];
    ASSERT_NE(radar.image, nullptr);
    EXPECT_EQ(radar.text, nullptr);
    EXPECT_EQ(radar.image->sprite, "radar");
    // The last two hex digits are the alpha: 80 is 128, so about 0.502 after division by 255.
    EXPECT_NEAR(radar.graphic->color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(radar.image->imageType, ImageType::Filled);
    EXPECT_EQ(radar.image->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(radar.image->fillOrigin, 2);
    EXPECT_FALSE(radar.image->fillClockwise);
    EXPECT_FLOAT_EQ(radar.image->fillAmount(), 1) << "clamped";
    EXPECT_NEAR(radar.layout.rotationDegrees(), 30, 1e-3f);
    EXPECT_NEAR(radar.layout.Centre().x, 1280, 1e-3f);
    EXPECT_NEAR(radar.layout.pixelScale().x, 2, 1e-5f);

    const UiDrawItem& coins = items[1];
    ASSERT_NE(coins.text, nullptr);
    EXPECT_EQ(coins.text->text, "x 120");
    EXPECT_EQ(coins.text->fontSize, 28);
    EXPECT_EQ(coins.text->alignment, TextAnchor::MiddleRight);
    // Corner 1 is the top left and y grows upwards, so a box pinned to the top left corner has it
    // at (0, 1440).
    EXPECT_NEAR(coins.layout.Corners()[1].x, 0, 1e-3f);
    EXPECT_NEAR(coins.layout.Corners()[1].y, 1440, 1e-3f);
    EXPECT_EQ(HitPath(coins.layout.Centre()), "") << "not a raycast target";

    // The setter clamps at the lower end, as loading clamped 1.5 at the upper one.
    Find("Hud/Radar")->GetComponent<UiImage>()->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(Find("Hud/Radar")->GetComponent<UiImage>()->fillAmount(), 0);
}

}  // namespace
}  // namespace quentest
