// The floating health bars: the fraction shown by each part, facing the camera, and working while paused.
#include "tests/game/CreatureFixture.h"

#include "engine/core/Time.h"
#include "game/creatures/Bird.h"
#include "game/creatures/BotController.h"
#include "game/creatures/HealthIndicator.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

using engine::Vector3;

/// A ground animal "Wolf" and an eagle "Eagle", far from the owl, each with a bar "Bar" whose parts are
/// "Bar/Fill" and "Bar/Empty"; a camera stands off to one side.
std::string Creatures() {
    // The owner's name serves both as the `botc` reference and as the path prefix of the two
    // parts, so it must equal the name of the object that gets the bar as a child. Otherwise
    // neither the component nor the tests would find the parts.
    const auto bar = [](const std::string& indicator, const std::string& owner) {
        return R"({"name": "Bar", "transform": {"position": [0, 1, 0]}, "components": [{"type": ")" +
               indicator + R"(", "botc": {"ref": ")" + owner + R"("}, "ind": {"ref": ")" + owner +
               R"(/Bar/Fill"},
                 "indb": {"ref": ")" +
               owner + R"(/Bar/Empty"}}], "children": [{"name": "Fill"}, {"name": "Empty"}]})";
    };
    // A bare list of objects, without enclosing brackets, for `LoadWith` to put into a scene. The
    // tests below work from the maxima given here, 80 for the wolf and 60 for the eagle.
    return R"({"name": "Camera", "transform": {"position": [300, 1, 0]}},
      {"name": "Wolf", "tag": "Animal", "transform": {"position": [200, 0, 0]}, "components": [
        {"type": "Rigidbody", "isKinematic": true}, {"type": "BotController", "healthMax": 80, "iNeed": true}],
       "children": [)" +
           bar("HealthIndicator", "Wolf") + R"(]},
      {"name": "Eagle", "tag": "Bot", "transform": {"position": [200, 0, 40]}, "components": [
        {"type": "Rigidbody", "isKinematic": true}, {"type": "Bird", "health": 60, "healthMax": 60,
         "distToDestroy": 1e12, "dontDestroyIfPlayerRemote": true}],
       "children": [)" +
           bar("BotHealthIndicator", "Eagle") + "]}";
}

class HealthIndicatorTest : public CreatureFixture {
protected:
    // Reads the part's own x scale, so the scale of the bar or of the creature above it does not
    // enter the result.
    float FillOf(const std::string& creature) {
        return Find(creature + "/Bar/Fill")->transform().localScale().x;
    }
    float EmptyOf(const std::string& creature) {
        return Find(creature + "/Bar/Empty")->transform().localScale().x;
    }
};

TEST_F(HealthIndicatorTest, EachPartShowsItsShareOfHealthAndNothingBelowEmpty) {
    ASSERT_TRUE(LoadWith(Creatures()));
    Frames(1);
    struct Case {
        // The last case overshoots death: health is -40 of 80 and -30 of 60, and the parts must
        // read 0 and 1, not -0.5 and 1.5.
        float fraction;
        float shownFill;
    } cases[] = {{1, 1}, {0.25f, 0.25f}, {0, 0}, {-0.5f, 0}};
    for (const Case& c : cases) {
        // The wolf's health is a whole number. Each fraction of 80 used here is whole too (80, 20,
        // 0, -40), so the cast drops nothing and the shares compare exactly.
        Get<game::BotController>("Wolf")->healthCurrent = static_cast<int32_t>(80 * c.fraction);
        Get<game::Bird>("Eagle")->health = 60 * c.fraction;
        // A paused game still shows the bars as they are.
        gm().gameState = game::GameState::Pause;
        engine::Time::SetTimeScale(0);
        Frames(1);
        for (const char* creature : {"Wolf", "Eagle"}) {
            EXPECT_FLOAT_EQ(FillOf(creature), c.shownFill) << creature << " at " << c.fraction;
            EXPECT_FLOAT_EQ(EmptyOf(creature), 1 - c.shownFill) << creature << " at " << c.fraction;
        }
    }
    // The time scale is set through a static call rather than on an object of the scene, so it is
    // put back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(HealthIndicatorTest, BarsTurnTheirFrontToTheCamera) {
    ASSERT_TRUE(LoadWith(Creatures()));
    Frames(1);
    const Vector3 camera = Find("Camera")->transform().position();
    for (const char* bar : {"Wolf/Bar", "Eagle/Bar"}) {
        const engine::Transform& t = Find(bar)->transform();
        const Vector3 toCamera = glm::normalize(camera - t.position());
        // A dot product of 0.9999 allows about 0.8 degrees of error. The eagle stands 40 units
        // further along z than the wolf, so one shared heading cannot satisfy both bars.
        EXPECT_GT(glm::dot(t.forward(), toCamera), 0.9999f) << bar;
    }
}

TEST_F(HealthIndicatorTest, WithoutACameraTheBarStillShowsHealth) {
    std::string creatures = Creatures();
    // The quotes are part of the match, which makes it 8 characters and replaces the whole name.
    // The object stays in the scene but can no longer be found as "Camera".
    creatures.replace(creatures.find("\"Camera\""), 8, "\"Lens\"");
    ASSERT_TRUE(LoadWith(creatures));
    Get<game::Bird>("Eagle")->health = 15;
    Frames(1);
    EXPECT_FLOAT_EQ(FillOf("Eagle"), 0.25f);
}

}  // namespace
}  // namespace quentest
