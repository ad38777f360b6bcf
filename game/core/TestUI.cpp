// TestUI: the testers' buttons.
#include "game/core/TestUI.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/owl/PlayerController.h"

namespace game {
namespace {

constexpr int32_t kMaxPlayerLevel = 35;
constexpr int32_t kSlots = 3;
constexpr int32_t kGold = 100000;
constexpr int32_t kLastLevel = 15;

// Both objects are looked up at each press; if either is absent, the button does nothing. Only the
// position is copied, so the owl keeps its own rotation.
void MovePlayerTo(const char* villagePath) {
    engine::Object* player = engine::Object::Find("Player");
    engine::Object* village = engine::World::Current().FindPath(villagePath);
    if (player && village) player->transform().SetPosition(village->transform().position());
}

// Searches the current world each time, so no pointer is kept across scene loads. Returns null in
// a scene without a manager, which callers must test.
GameManager* SceneGameManager() {
    return engine::World::Current().FindObjectOfType<GameManager>();
}

}  // namespace

void TestUI::GetMaxLevel() {
    if (GameManager* manager = SceneGameManager()) {
        manager->playerInfo.PLEVEL = kMaxPlayerLevel;
        manager->playerInfo.allyAmount = kSlots;
        manager->playerInfo.childAmount = kSlots;
    }
}

void TestUI::GetGold() {
    // The amount is set, not added: an owl with 150000 gold drops to 100000.
    if (GameManager* manager = SceneGameManager()) manager->playerInfo.xpCurrency = kGold;
}

void TestUI::GoToNorth() {
    MovePlayerTo("Willages/North");
}
void TestUI::GoToEast() {
    MovePlayerTo("Willages/East");
}
void TestUI::GoToSouth() {
    MovePlayerTo("Willages/South");
}

void TestUI::Win() {
    if (PlayerController* owl = engine::World::Current().FindObjectOfType<PlayerController>()) owl->WINWIN();
}

void TestUI::Reset() {
    // The keys go before the menu loads, so whatever the menu reads from the store is already
    // empty.
    engine::Prefs::DeleteAll();
    engine::World::Current().LoadScene("menu");
}

void TestUI::WinLevel() {
    // Win comes before the scene change, while the level is still loaded. The menu loads even when
    // there is no manager.
    if (GameManager::Instance) GameManager::Instance->Win();
    engine::World::Current().LoadScene("menu");
}

void TestUI::WinAllLevels() {
    if (GameManager::Instance) {
        // Both fields are set first, so Win runs with 15 as the current and the ended level.
        GameManager::Instance->playerInfo.LevelEnded = kLastLevel;
        GameManager::Instance->playerInfo.LevelCurrent = kLastLevel;
        GameManager::Instance->Win();
    }
    engine::World::Current().LoadScene("menu");
}

void TestUI::RefillStats() {
    // The owl exists only in some scenes, so the press is ignored without one.
    if (!PlayerController::Instance) return;
    PlayerController& owl = *PlayerController::Instance;
    // The maxima are read from the owl at the press, so raised maxima are honoured.
    owl.foodCurrent = owl.foodMax;
    owl.waterCurrent = owl.waterMax;
    owl.energyCurrent = owl.energyMax;
    owl.healthCurrent = owl.healthMax;
}

// Binds each button method to a text name. Scene data that refers to a method by that name depends
// on the spelling here.
void TestUI::Reflect(engine::TypeBuilder<TestUI>& t) {
    t.Method("GetMaxLevel", &TestUI::GetMaxLevel).Method("GetGold", &TestUI::GetGold);
    t.Method("GoToNorth", &TestUI::GoToNorth).Method("GoToEast", &TestUI::GoToEast);
    t.Method("GoToSouth", &TestUI::GoToSouth).Method("Win", &TestUI::Win).Method("Reset", &TestUI::Reset);
    t.Method("WinLevel", &TestUI::WinLevel).Method("WinAllLevels", &TestUI::WinAllLevels);
    t.Method("RefillStats", &TestUI::RefillStats);
}

QUEN_REGISTER(TestUI, engine::Behaviour);

}  // namespace game
