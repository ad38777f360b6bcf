// The animal templates: each loads, knows its kind, plays only clips its model has, and fights fairly.
#include "tests/game/CreatureFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/creatures/BotController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quentest {
namespace {

using game::BotController;

// Loads the animal templates one at a time into a fresh world and checks that each is complete,
// has its clips and fights according to its role. The table of kinds drives the three tests, with
// the role choosing which temper flags are checked. The owl's bite is read from the game scene
// itself, so the limits on bites follow the real balance when either side is changed.
enum class Role { Predator, Prey, Neutral };

// The name serves both as the template to load and as the object to find afterwards; the code is
// the botType the controller must arrive at.
struct Kind {
    const char* name;
    int32_t code;
    Role role;
};

// A row added here is picked up by the loops of all three tests. Neutral animals are checked for a
// bite but for neither temper flag.
constexpr Kind kKinds[] = {
    {"BotRat", BotController::RAT, Role::Prey},         {"BotRabbit", BotController::RABBIT, Role::Prey},
    {"BotChicken", BotController::CHICKEN, Role::Prey}, {"BotStag", BotController::STAG, Role::Prey},
    {"BotGoat", BotController::GOAT, Role::Prey},       {"BotHorse", BotController::HORSE, Role::Prey},
    {"BotWolf", BotController::WOLF, Role::Predator},   {"BotBear", BotController::BEAR, Role::Predator},
    {"BotBoar", BotController::BOAR, Role::Predator},   {"BotMan", BotController::MAN, Role::Predator},
    {"BotFox", BotController::FOX, Role::Neutral},      {"BotSnake", BotController::SNAKE, Role::Predator},
};

/// The owl's bite in the game scene.
int OwlDamage() {
    std::string text;
    std::string error;
    // Failure gives 0, as does a scene without the component or its Damage field. The caller
    // asserts a value above 0 before it divides by it.
    if (!engine::Assets::ReadText(engine::Assets::PathOf("scenes/game.json"), text, error)) return 0;
    const engine::Json scene = engine::Json::parse(text, nullptr, false);
    for (const engine::Json& object : scene["objects"]) {
        // Reading with a default lets objects without a name be passed over.
        if (object.value("name", std::string()) != "GameManager") continue;
        for (const engine::Json& component : object["components"]) {
            if (component.value("type", std::string()) == "PlayerController")
                return component.value("Damage", 0);
        }
    }
    return 0;
}

class AnimalTemplatesTest : public CreatureFixture {};

TEST_F(AnimalTemplatesTest, EveryTemplateIsACompleteAnimalOfItsKind) {
    for (const Kind& kind : kKinds) {
        FreshWorld();
        ASSERT_TRUE(LoadWith(std::string(R"({"template": ")") + kind.name +
                             R"(", "transform": {"position": [50, 0, 0]}})"))
            << kind.name;
        engine::Object* animal = Find(kind.name);
        ASSERT_NE(animal, nullptr) << kind.name;
        auto* bot = animal->GetComponent<BotController>();
        ASSERT_NE(bot, nullptr) << kind.name;
        EXPECT_EQ(bot->botType, kind.code) << kind.name;
        EXPECT_EQ(animal->tag, "Animal");
        EXPECT_TRUE(bot->head) << kind.name;
        EXPECT_NE(bot->anim.get(), nullptr) << kind.name;
        EXPECT_NE(animal->GetComponent<engine::Rigidbody>(), nullptr) << kind.name;
        EXPECT_NE(animal->GetComponent<engine::Collider>(), nullptr) << kind.name;
        EXPECT_GT(bot->healthMax, 0) << kind.name;
        EXPECT_GT(bot->speedAnimal, 0) << kind.name;
        EXPECT_GT(bot->distToAttack, 0) << kind.name;
        // The controller squares both radii on creation, which keeps their order for positive
        // values: 10 and 2 become 100 and 4, so the comparison still holds for the distances
        // themselves.
        EXPECT_GT(bot->distToFollow, bot->distToAttack) << kind.name;
    }
}

TEST_F(AnimalTemplatesTest, EveryClipOfTheKindTablesIsInTheModel) {
    for (const Kind& kind : kKinds) {
        FreshWorld();
        // Clearing per kind ties each warning to the animal being loaded, including warnings from
        // the load itself.
        engine::Log::Clear();
        ASSERT_TRUE(LoadWith(std::string(R"({"template": ")") + kind.name +
                             R"(", "transform": {"position": [50, 0, 0]}})"));
        auto* bot = Find(kind.name)->GetComponent<BotController>();
        // The four states are entered in turn and the death clip follows through zero health and a
        // frame. A clip that the model lacks is expected to show up as a warning in the log.
        for (const int32_t state :
             {BotController::AIDLE, BotController::ARUN, BotController::AWALK, BotController::AATTACK})
            bot->ChangeState(state);
        bot->healthCurrent = 0;
        Frames(1);
        // The text after the check is evaluated only on failure, so the last log line is not asked
        // for while the log may be empty.
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0)
            << kind.name << ": " << engine::Log::Lines().back().text;
    }
}

TEST_F(AnimalTemplatesTest, PredatorsBitePreyFleesAndSmallPreyFallsToOneOrTwoBites) {
    const int damage = OwlDamage();
    ASSERT_GT(damage, 0);
    for (const Kind& kind : kKinds) {
        FreshWorld();
        ASSERT_TRUE(LoadWith(std::string(R"({"template": ")") + kind.name + R"("})"));
        const BotController& bot = *Find(kind.name)->GetComponent<BotController>();
        if (kind.role == Role::Predator) {
            EXPECT_TRUE(bot.agressive) << kind.name;
            EXPECT_GT(bot.damage, 0) << kind.name;
        }
        if (kind.role == Role::Prey) {
            EXPECT_TRUE(bot.coward) << kind.name;
            EXPECT_FALSE(bot.agressive) << kind.name;
        }
        // A hurt animal fights back, so every kind has a real bite.
        EXPECT_GT(bot.damage, 0) << kind.name;
    }
    // Counts whole bites by rounding up: a health of 25 against a bite of 10 gives 2.5 and so 3.
    // The lambda returns a value, which rules out ASSERT_TRUE and leaves EXPECT_TRUE for the load.
    const auto bitesToKill = [&](const char* name) {
        FreshWorld();
        EXPECT_TRUE(LoadWith(std::string(R"({"template": ")") + name + R"("})"));
        return static_cast<int>(
            std::ceil(Find(name)->GetComponent<BotController>()->healthMax / static_cast<float>(damage)));
    };
    for (const char* small : {"BotRat", "BotRabbit", "BotChicken"}) EXPECT_LE(bitesToKill(small), 2) << small;
    EXPECT_GE(bitesToKill("BotBear"), 8) << "a bear takes a fight";
}

}  // namespace
}  // namespace quentest
