// The kind tables of ground animals.
#include "game/creatures/AnimalKind.h"

#include "game/creatures/BotController.h"
#include "game/owl/PlayerController.h"

#include <array>

namespace game {
namespace {

using BC = BotController;
using PC = PlayerController;

// In code order, from ALCATRAZ (3) to MAN (17), so a code indexes the table.
constexpr std::array<AnimalKind, 15> kKinds{{
    {.code = BC::ALCATRAZ, .pattern = "BotAlcatraz"},
    {.code = BC::STAG,
     .pattern = "BotStag",
     .creationClip = "walk",
     .walkClip = "walk",
     .runClip = "run",
     .idleClip = "idle1",
     .attackClip = "hornAttack2",
     .biteSound = "small_animal_attack",
     .deathClip = "death",
     .deathSound = "big_animal_dei",
     .reward = 40,
     .killCounter = &PC::currentStag},
    {.code = BC::MAGPIE, .pattern = "BotMagpie", .biteSound = "small_animal_attack"},
    {.code = BC::RAVEN, .pattern = "BotRaven", .biteSound = "small_animal_attack"},
    {.code = BC::FOX,
     .pattern = "BotFox",
     .creationClip = "run",
     .walkClip = "walk",
     .runClip = "run",
     .idleClip = "idle1",
     .attackClip = "bite",
     .biteSound = "small_animal_attack",
     .deathClip = "death",
     .deathSound = "big_animal_dei",
     .reward = 35,
     .killCounter = &PC::currentFox},
    {.code = BC::BOAR,
     .pattern = "BotBoar",
     .creationClip = "walk",
     .walkClip = "walk",
     .runClip = "run",
     .idleClip = "idle",
     .attackClip = "attack1",
     .biteSound = "pig_attack",
     .deathClip = "death",
     .deathSound = "smal_animal_die",
     .reward = 45,
     .experienceOnlyInZone = true,
     .killCounter = &PC::currentBoar},
    {.code = BC::WOLF,
     .pattern = "BotWolf",
     .creationClip = "walk",
     .walkClip = "walk",
     .runClip = "run",
     .idleClip = "idleLookAround",
     .attackClip = "standBite",
     .biteSound = "wolf_attack",
     .deathClip = "death",
     .deathSound = "big_animal_dei",
     .reward = 50,
     .killCounter = &PC::currentWolf},
    {.code = BC::BEAR,
     .pattern = "BotBear",
     .creationClip = "walk",
     .walkClip = "walk",
     .runClip = "run",
     .idleClip = "idle4Legs",
     .attackClip = "4LegsBiteAttack",
     .biteSound = "big_animal_attack",
     .deathClip = "4LegsDeath",
     .deathSound = "big_animal_dei",
     .reward = 100,
     .killCounter = &PC::currentBear},
    {.code = BC::HORSE,
     .pattern = "BotHorse",
     .creationClip = "Trot",
     .walkClip = "Trot",
     .runClip = "Gallop",
     .idleClip = "Idle03",
     .attackClip = "Attack01",
     .loopsClips = true,
     .biteSound = "horse_attack",
     .deathClip = "Death",
     .holdsDeathClip = true,
     .deathSound = "big_animal_dei",
     .reward = 80,
     .killCounter = &PC::currentHorse},
    {.code = BC::SNAKE,
     .pattern = "BotSnake",
     .creationClip = "move",
     .walkClip = "move",
     .runClip = "move",
     .idleClip = "idle",
     .attackClip = "attack",
     .biteSound = "small_animal_attack",
     .deathClip = "die",
     .deathSound = "big_animal_dei",
     .reward = 20,
     .killCounter = &PC::currentSnake},
    {.code = BC::RAT,
     .pattern = "BotRat",
     .creationClip = "move",
     .walkClip = "move",
     .runClip = "move",
     .idleClip = "idle",
     .attackClip = "idle",
     .biteSound = "small_animal_attack",
     .deathClip = "die",
     .deathSound = "big_animal_dei",
     .reward = 10,
     .killCounter = &PC::currentRat,
     .foodName = "FOODRAT"},
    {.code = BC::RABBIT,
     .pattern = "BotRabbit",
     .creationClip = "run",
     .walkClip = "hop",
     .runClip = "run",
     .idleClip = "idle1",
     .attackClip = "hop",
     .biteSound = "small_animal_attack",
     .deathClip = "death",
     .deathSound = "big_animal_dei",
     .reward = 15,
     .killCounter = &PC::currentRabbit,
     .foodName = "FOODRABBIT"},
    {.code = BC::CHICKEN,
     .pattern = "BotChicken",
     .creationClip = "walk",
     .walkClip = "walk",
     .runClip = "run",
     .idleClip = "idleEat",
     .attackClip = "run",
     .deathClip = "death",
     .deathSound = "big_animal_dei",
     .reward = 15,
     .killCounter = &PC::currentChicken,
     .foodName = "FOODCHICKEN"},
    {.code = BC::GOAT,
     .pattern = "BotGoat",
     .creationClip = "walk",
     .walkClip = "walk",
     .runClip = "run",
     .idleClip = "idleBreathe",
     .attackClip = "ramAttack",
     .biteSound = "Goat",
     .deathClip = "death",
     .deathSound = "big_animal_dei",
     .reward = 15,
     .killCounter = &PC::currentGoat},
    {.code = BC::MAN,
     .pattern = "BotMan",
     .creationClip = "walk2",
     .walkClip = "walk2",
     .runClip = "run",
     .idleClip = "idle",
     .attackClip = "idlefight",
     .attackHeldBy = "attack1",
     .biteSound = "swordSwing",
     .biteClip = "attack1",
     .deathClip = "die",
     .deathSound = "manDying",
     .reward = 100,
     .killCounter = &PC::currentMan},
}};

// Checks the rule AnimalKindOfCode relies on: row i holds the code ALCATRAZ + i. With ALCATRAZ at
// 3, row 0 must hold 3, row 1 must hold 4 and row 14 must hold 17. It is constexpr so that the
// assertion below can run it while compiling.
constexpr bool CodesIndexTheTable() {
    for (size_t i = 0; i < kKinds.size(); ++i) {
        // Each row has its own expected code, so a swapped pair, a gap and a duplicate all fail
        // here. A row left out of the initialiser fails too: the array then ends in a default
        // entry whose code is 0, not 17.
        if (kKinds[i].code != BC::ALCATRAZ + static_cast<int32_t>(i)) return false;
    }
    return true;
}
// A misplaced row stops the build instead of giving one animal the clips and reward of another. A
// new kind needs the next code, a row at the end, a larger array size and an entry in
// kPatternOrder. That last step is not covered by this check: without it the kind is found by code
// but not by name.
static_assert(CodesIndexTheTable(), "the kind table must run in code order");

// The order in which an object name is matched: "BotRat" before "BotRabbit" and so on.
constexpr std::array<int32_t, 15> kPatternOrder{BC::RAT,    BC::RABBIT, BC::ALCATRAZ, BC::STAG, BC::RAVEN,
                                                BC::MAGPIE, BC::FOX,    BC::BOAR,     BC::BEAR, BC::WOLF,
                                                BC::HORSE,  BC::SNAKE,  BC::CHICKEN,  BC::GOAT, BC::MAN};

}  // namespace

// Finds the row by arithmetic, without a search. The result points into the constant table, so it
// stays valid for the whole process, must not be freed, and is the same address for the same code.
const AnimalKind* AnimalKindOfCode(int32_t code) {
    // The subtraction is done in 64 bits so that a very low code cannot overflow. Code 5 gives
    // index 2, the magpie; code 2 gives -1 and code 18 gives 15, both outside the table.
    const int64_t index = static_cast<int64_t>(code) - BC::ALCATRAZ;
    // The negative case needs its own test before the cast to size_t below, which would turn -1
    // into a huge index.
    if (index < 0 || index >= static_cast<int64_t>(kKinds.size())) return nullptr;
    return &kKinds[static_cast<size_t>(index)];
}

// The pattern may stand anywhere in the name and case counts: "BotFox(Clone)" is a fox, "botfox"
// is nothing. A carcass renamed to "FOODRAT" no longer contains "BotRat", so it has no kind by
// name any more.
const AnimalKind* AnimalKindFromName(std::string_view objectName) {
    // The first hit wins, so a name holding two patterns, such as "BotRat_BotMan", is a rat. The
    // order lives in its own list because the rows themselves must stay sorted by code.
    for (const int32_t code : kPatternOrder) {
        // Not tested for null because each code in kPatternOrder has a row. A code outside the
        // table must not be added to that list, since the next line uses the pointer at once.
        const AnimalKind* kind = AnimalKindOfCode(code);
        if (objectName.find(kind->pattern) != std::string_view::npos) return kind;
    }
    return nullptr;
}

}  // namespace game
