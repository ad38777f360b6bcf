// MenuManager: start-up, the level keys, unlocking and starting a level or survival mode.
#include "game/core/MenuManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/core/ProgressKeys.h"
#include "game/core/URLsManager.h"

#include <algorithm>

namespace game {
namespace {

namespace Keys = ProgressKeys;
using engine::Prefs;

// Carries level progress between the preference store, the menu's buttons and the game scene.
// Start loads the stored keys through LoadPlayerData, which also paints the buttons, and then
// decides which panel is open. LoadLevel and LoadSurvival put the player's choice into playerInfo
// and call SavePlayerData before they load the scene "game", because the stored keys are how that
// choice reaches the game.
void ReadIfPresent(const char* key, int32_t& field) {
    if (Prefs::HasKey(key)) field = Prefs::GetInt(key, 0);
}

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MenuManager::PlayerData::Reflect(engine::TypeBuilder<PlayerData>& t) {
    t.Field("LevelCurrent", &PlayerData::LevelCurrent).Field("LevelEnded", &PlayerData::LevelEnded);
    t.Field("LevelMax", &PlayerData::LevelMax).Field("GAMEMODE", &PlayerData::GAMEMODE);
    t.Field("LevelDone", &PlayerData::LevelDone);
}

void MenuManager::Start() {
    engine::World& world = *object().world();
    if (!not_.empty()) {
        if (const engine::Object* prototype = world.LoadTemplate(not_)) world.Instantiate(*prototype);
    }
    LoadPlayerData();
    // A one-shot request to open on the level panel: it is read here and cleared below, so the
    // next start shows the mode panel unless the key has been set again.
    const bool openOnLevels = Prefs::GetInt(Keys::Lvls, 0) != 0;
    SetActive(modes, !openOnLevels);
    SetActive(lvls, openOnLevels);
    Prefs::SetInt(Keys::Lvls, 0);
}

void MenuManager::LoadPlayerData() {
    PlayerData& p = playerInfo;
    p.LevelDone = Prefs::GetInt(Keys::LevelDone, 0);
    p.LevelCurrent = Prefs::GetInt(Keys::LevelCurrent, 1);
    // Unlike the two reads above, which fall back to 0 and 1, a missing key here leaves the value
    // playerInfo already holds, such as one set in the scene.
    ReadIfPresent(Keys::LevelEnded, p.LevelEnded);
    ReadIfPresent(Keys::GameMode, p.GAMEMODE);
    // A stored count beyond the buttons (or below zero) paints only the buttons there are.
    const int64_t buttons = static_cast<int64_t>(level_buttons.size());
    for (int64_t i = 0; i < std::min<int64_t>(p.LevelDone, buttons); ++i) Paint(i, completed);
    // With 15 buttons and LevelDone 3, entries 0 to 2 are painted completed and entry 3, which is
    // level 4, opened. At LevelDone 15 there is no next button to open.
    if (p.LevelDone >= 0 && p.LevelDone < buttons) Paint(p.LevelDone, opened);
}

// The index is not checked here, so callers must keep it within level_buttons; an entry with no
// image is skipped.
void MenuManager::Paint(int64_t index, const std::string& sprite) {
    if (auto* image = level_buttons[static_cast<size_t>(index)].get()) image->sprite = sprite;
}

void MenuManager::SavePlayerData() {
    Prefs::SetInt(Keys::LevelCurrent, playerInfo.LevelCurrent);
    Prefs::SetInt(Keys::LevelEnded, playerInfo.LevelEnded);
    Prefs::SetInt(Keys::GameMode, playerInfo.GAMEMODE);
    Prefs::SetInt(Keys::LevelDone, playerInfo.LevelDone);
}

// With LevelDone 3 and LevelMax 15, level 4 starts, while level 5 returns before any key is
// written.
void MenuManager::LoadLevel(int levelID) {
    // Compared in 64 bits: a stored count at the top of the range must not wrap into "unlocked".
    if (levelID > static_cast<int64_t>(playerInfo.LevelDone) + 1 || levelID > playerInfo.LevelMax) return;
    Prefs::SetInt(Keys::Lvls, 0);
    playerInfo.GAMEMODE = 0;
    playerInfo.LevelCurrent = levelID;
    SavePlayerData();
    SetActive(textLoading, true);
    engine::Log::Info("Level " + std::to_string(levelID) + " loaded");
    object().world()->LoadScene("game");
}

// There is no unlock test here: survival starts whatever LevelDone is.
void MenuManager::LoadSurvival() {
    playerInfo.LevelCurrent = 0;
    engine::Log::Info("SURVIVAL MODE ACTIVATED");
    playerInfo.GAMEMODE = 1;
    SavePlayerData();
    SetActive(textLoading, true);
    object().world()->LoadScene("game");
}

void MenuManager::OpenGameURL(const std::string& /*sURL*/) {
    if (URLsManager::instance) URLsManager::instance->OpenGameURL();
}

void MenuManager::ResetPlayerData() {
    if (URLsManager::instance) URLsManager::instance->OpenFreeGamesURL();
}

void MenuManager::Reflect(engine::TypeBuilder<MenuManager>& t) {
    t.Field("textLoading", &MenuManager::textLoading).Field("not", &MenuManager::not_);
    t.Field("modes", &MenuManager::modes).Field("lvls", &MenuManager::lvls);
    t.Field("completed", &MenuManager::completed).Field("opened", &MenuManager::opened);
    t.Field("level_buttons", &MenuManager::level_buttons).Field("playerInfo", &MenuManager::playerInfo);
    t.Method("LoadPlayerData", &MenuManager::LoadPlayerData)
        .Method("SavePlayerData", &MenuManager::SavePlayerData);
    t.Method("LoadLevel", &MenuManager::LoadLevel).Method("LoadSurvival", &MenuManager::LoadSurvival);
    t.Method("OpenGameURL", &MenuManager::OpenGameURL)
        .Method("ResetPlayerData", &MenuManager::ResetPlayerData);
}

QUEN_REGISTER(MenuManager, engine::Behaviour);

namespace {
// PlayerData is a plain struct and no behaviour, so it is registered with void in the place of a
// base class.
const engine::Registrar<MenuManager::PlayerData, void> gMenuPlayerDataRegistrar(
    "MenuManager.PlayerData", &MenuManager::PlayerData::Reflect);
}  // namespace

}  // namespace game
