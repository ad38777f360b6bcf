// Radar: the range boundary, colours by kind and mood, destroyed creatures and the heading-up disc.
#include "tests/game/GameFixture.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/creatures/Bot.h"
#include "game/creatures/BotController.h"
#include "game/owl/PlayerController.h"
#include "game/ui/Radar.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Color;

// Builds a small scene with a radar disc and three blips, then checks each blip's colour and
// offset after a frame. The link between creature and blip is the index: entry i of the owl's
// animals list is drawn by entry i of the radar's gr list. Visibility is carried by the colour's
// alpha, so a blip out of range or without a creature turns transparent instead of being
// deactivated. Tests move creatures or change their mood first and then run a frame, since the
// radar refreshes there.
const Color kHidden{1, 1, 1, 0};
const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 0.92f, 0.016f, 1};
const Color kGreen{0, 1, 0, 1};

/// An eagle or wizard stand-in whose mood the test sets.
class MoodyBot : public game::Bot {
public:
    // Overrides the query the radar's colour depends on, so a test can switch the mood without
    // running any creature behaviour.
    bool Agressive() const override { return angry; }
    static void Reflect(engine::TypeBuilder<MoodyBot>& t) { t.Field("angry", &MoodyBot::angry); }

    bool angry = false;
};
// Registration lets the scene JSON below create this component by its type name.
QUEN_REGISTER(MoodyBot, game::Bot);

class RadarTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Load(R"({"objects": [
          {"name": "GameManager", "components": [{"type": "PlayerController"}]},
          {"name": "Player"},
          {"name": "Fox", "components": [{"type": "BotController"}]},
          {"name": "Wizard", "components": [{"type": "MoodyBot"}]},
          {"name": "Stone"},
          {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
            {"name": "Disc", "components": [{"type": "RectTransform", "sizeDelta": [150, 150]},
              {"type": "Radar", "gr": [{"ref": "Hud/Disc/B0"}, {"ref": "Hud/Disc/B1"}, {"ref": "Hud/Disc/B2"}]}],
             "children": [
              {"name": "B0", "components": [{"type": "RectTransform", "sizeDelta": [8, 8]}, {"type": "UiImage"}]},
              {"name": "B1", "components": [{"type": "RectTransform", "sizeDelta": [8, 8]}, {"type": "UiImage"}]},
              {"name": "B2", "components": [{"type": "RectTransform", "sizeDelta": [8, 8]}, {"type": "UiImage"}]}]}]}
        ]})"));
        // The order fixes the blip indices: Fox is 0, Wizard 1 and Stone 2. Stone has no creature
        // component, which covers the plain green case.
        owl().animals = {Find("Fox"), Find("Wizard"), Find("Stone")};
        Frames(1);
    }
    game::PlayerController& owl() { return *Get<game::PlayerController>("GameManager"); }
    Color Blip(int i) { return Get<engine::UiImage>("Hud/Disc/B" + std::to_string(i))->color; }
    engine::Vector2 BlipAt(int i) {
        return Get<engine::RectTransform>("Hud/Disc/B" + std::to_string(i))->anchoredPosition;
    }
    void Place(const char* name, float x, float z) { Find(name)->transform().SetPosition({x, 0, z}); }
};

TEST_F(RadarTest, SeventyUnitsAwayIsShownSeventyOneIsNot) {
    Place("Fox", 70, 0);
    Place("Wizard", 0, 71);
    // The diagonal is 49.7 times the square root of 2, about 70.29 units, and is still expected to
    // show. Together with the Wizard at 71 this puts the cutoff between those two distances.
    Place("Stone", -49.7f, -49.7f);
    Frames(1);
    EXPECT_EQ(Blip(0), kYellow);
    EXPECT_EQ(Blip(1), kHidden);
    EXPECT_EQ(Blip(2), kGreen);
    // A hidden blip still follows its creature.
    EXPECT_EQ(BlipAt(1), engine::Vector2(0, 71));
}

TEST_F(RadarTest, ColoursFollowKindAndMood) {
    Place("Fox", 10, 0);
    Place("Wizard", 0, 10);
    Place("Stone", 5, 5);
    Frames(1);
    EXPECT_EQ(Blip(0), kYellow);
    EXPECT_EQ(Blip(1), kYellow);
    EXPECT_EQ(Blip(2), kGreen);
    // The two moods come by different routes: a field on BotController for the Fox, and the
    // virtual Agressive() for the Wizard.
    Get<game::BotController>("Fox")->agressive = true;
    Get<MoodyBot>("Wizard")->angry = true;
    Frames(1);
    EXPECT_EQ(Blip(0), kRed);
    EXPECT_EQ(Blip(1), kRed);
}

TEST_F(RadarTest, ADestroyedCreatureLeavesItsBlipHiddenAndTheOthersKeepTheirIndex) {
    Place("Fox", 10, 0);
    Place("Stone", 0, 20);
    Frames(1);
    // The test leaves the animals list alone. Closing the gap in it would move Stone from blip 2
    // to blip 1, and the checks on index 2 would fail.
    world->DestroyImmediate(Find("Fox"));
    Frames(1);
    EXPECT_EQ(Blip(0), kHidden);
    EXPECT_EQ(Blip(2), kGreen);
    EXPECT_EQ(BlipAt(2), engine::Vector2(0, 20));
}

TEST_F(RadarTest, WhatLiesAheadOfTheOwlShowsAboveTheCentre) {
    struct Case {
        float heading;
        engine::Vector3 ahead;
    } cases[] = {{0, {0, 0, 30}}, {90, {30, 0, 0}}, {225, {-21.2f, 0, -21.2f}}};
    // Each position is about 30 units along the heading. At 225 degrees sine and cosine are both
    // about -0.707, which gives -21.2 on x and z.
    for (const Case& c : cases) {
        Find("Player")->transform().SetEulerAngles({0, c.heading, 0});
        Find("Fox")->transform().SetPosition(c.ahead);
        Frames(1);
        const auto* disc = Get<engine::RectTransform>("Hud/Disc");
        // Taking the difference of screen positions measures the blip as drawn relative to the
        // disc's centre, so a rotation of the disc counts too.
        const engine::Vector2 onScreen =
            Get<engine::RectTransform>("Hud/Disc/B0")->screenPosition() - disc->screenPosition();
        EXPECT_NEAR(onScreen.x, 0, 0.1f) << c.heading;
        EXPECT_GT(onScreen.y, 25) << c.heading;
    }
}

}  // namespace
}  // namespace quentest
