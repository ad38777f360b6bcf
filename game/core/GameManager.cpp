// GameManager: creation, the per-frame HUD, states, saved progress and the level exits.
#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/RateUsPrompt.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/HoltAdsManager.h"
#include "game/core/IfYouBuyItIGiveYouMoney.h"
#include "game/core/ProgressKeys.h"
#include "game/core/Saturating.h"
#include "game/core/Sounder.h"
#include "game/core/StaticData.h"
#include "game/core/URLsManager.h"
#include "game/missions/TutorialController.h"
#include "game/owl/PlayerController.h"

#include <algorithm>

namespace game {
namespace {

namespace Keys = ProgressKeys;
using engine::Prefs;

// Loads saved progress into playerInfo, runs the states of a level, and turns a win or a loss into
// an end screen. Awake fills the record from the preferences and sets up the owl on the same
// object; Update then copies gold and experience to the HUD. Win changes the record and saves it
// before the screens switch, so the exit buttons start from stored progress. ReloadLevel and
// LoadMenu save again and release game time before they ask for a scene. ChangeState, Win and Lose
// set the state and the time scale together.
constexpr int32_t kLastLevel = 15;
constexpr int32_t kTopUpgradeLevel = 10;

/// A stat's maximum from its upgrade level: 100 per level above 100. A saved level outside 0-10
/// counts as the nearest end, so the maximum stays between 100 and 1100 and never divides by zero.
int32_t StatMaximum(int32_t upgradeLevel) {
    // Level 0 gives 100 and level 3 gives 400; a saved 14 is clamped to 10 and gives 1100, a saved
    // -2 gives 100.
    return 100 * std::clamp(upgradeLevel, 0, kTopUpgradeLevel) + 100;
}

// Leaves the field as it is when the key was never saved, where a plain GetInt would overwrite it
// with the default.
void ReadIfPresent(const char* key, int32_t& field) {
    if (Prefs::HasKey(key)) field = Prefs::GetInt(key, 0);
}

// Scene references may be empty, so a scene without one of the screens still gets through Win and
// Lose.
void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void GameManager::PlayerData::Reflect(engine::TypeBuilder<PlayerData>& t) {
    t.Field("XP", &PlayerData::XP).Field("PLEVEL", &PlayerData::PLEVEL);
    t.Field("PHEALTH", &PlayerData::PHEALTH).Field("PENERGY", &PlayerData::PENERGY);
    t.Field("PFOOD", &PlayerData::PFOOD).Field("PWATER", &PlayerData::PWATER);
    t.Field("MyAlly", &PlayerData::MyAlly).Field("MyChildren", &PlayerData::MyChildren);
    t.Field("allyAmount", &PlayerData::allyAmount).Field("childAmount", &PlayerData::childAmount);
    t.Field("xpCurrency", &PlayerData::xpCurrency);
    t.Field("LevelCurrent", &PlayerData::LevelCurrent).Field("LevelEnded", &PlayerData::LevelEnded);
    t.Field("LevelDone", &PlayerData::LevelDone).Field("GameMode", &PlayerData::GameMode);
}

void GameManager::Awake() {
    StaticData::Init();
    Instance = this;
    LoadPlayerData();
    ChangeState("Play");
}

// Clears Instance only if it still points here, so a manager that has already taken over stays
// registered when the older one goes.
void GameManager::OnDestroy() {
    if (Instance == this) Instance.reset();
}

void GameManager::Update() {
    if (CurrencyText) CurrencyText->text = std::to_string(playerInfo.xpCurrency);
    if (xpBar) {
        // Level 1 needs 1 × 200 + 200 = 400, so 100 XP fills a quarter of the bar. The division is
        // done in floats, since integers would give 0 until the bar is full.
        const int64_t threshold = playerInfo.LevelUpThreshold();
        // Only a negative saved player level gives a threshold of 0 or less: the bar is then full.
        const float fill = threshold > 0 ? static_cast<float>(playerInfo.XP) / static_cast<float>(threshold)
                                         : (playerInfo.XP >= threshold ? 1.0f : 0.0f);
        xpBar->SetFillAmount(fill);
    }
    // Read again each frame, so a value given to SetJoy lasts only until the next Update.
    JoyPos = {engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
}

// Looks the name up in a small table, case-sensitively, and applies state and time scale from the
// same row. It does not touch the screens; Win and Lose switch those themselves.
void GameManager::ChangeState(const std::string& state) {
    struct Entry {
        const char* name;
        GameState state;
        float timeScale;
    };
    // Only Play lets game time run. A new state needs a row here, a value in GameState and a name
    // in the enum table at the end.
    static constexpr Entry kStates[] = {{"Play", GameState::Play, 1},
                                        {"Pause", GameState::Pause, 0},
                                        {"Win", GameState::Win, 0},
                                        {"Lose", GameState::Lose, 0}};
    for (const Entry& entry : kStates) {
        if (state == entry.name) {
            gameState = entry.state;
            engine::Time::SetTimeScale(entry.timeScale);
            return;
        }
    }
    engine::Log::Warning("STATE NOT FOUND!");
}

void GameManager::SetJoy(engine::Vector2 joy) {
    JoyPos = joy;
}

// Replaces the record with the stored values, so changes that were not saved are lost. A missing
// key gives 0, except for PLEVEL and the two fields read only if present.
void GameManager::LoadPlayerData() {
    PlayerData& p = playerInfo;
    p.LevelDone = Prefs::GetInt(Keys::LevelDone, 0);
    p.LevelCurrent = Prefs::GetInt(Keys::LevelCurrent, 0);
    ReadIfPresent(Keys::LevelEnded, p.LevelEnded);
    ReadIfPresent(Keys::GameMode, p.GameMode);
    p.XP = Prefs::GetInt(Keys::XP, 0);
    p.allyAmount = Prefs::GetInt(Keys::AllyAmount, 0);
    p.childAmount = Prefs::GetInt(Keys::ChildAmount, 0);
    p.MyAlly = Prefs::GetInt(Keys::MyAlly, 0);
    p.MyChildren = Prefs::GetInt(Keys::MyChildren, 0);
    // A new player starts at level 1, not 0, so the first threshold is 400.
    p.PLEVEL = Prefs::GetInt(Keys::PLEVEL, 1);
    p.xpCurrency = Prefs::GetInt(Keys::XpCurrency, 0);
    // The energy upgrade is stored under the AgilityLvl key, here and in SavePlayerData; the two
    // must stay in step.
    p.PENERGY = Prefs::GetInt(Keys::AgilityLvl, 0);
    p.PWATER = Prefs::GetInt(Keys::WaterLvl, 0);
    p.PHEALTH = Prefs::GetInt(Keys::HealthLvl, 0);
    p.PFOOD = Prefs::GetInt(Keys::FoodLvl, 0);
    tutor = Prefs::GetInt(Keys::Tutor, 0);

    // The owl is looked up on this same object; without it only the record is loaded. Each current
    // value is filled to its maximum, so a health upgrade of 4 starts the level at 500 of 500.
    if (auto* owl = GetComponent<PlayerController>()) {
        owl->healthMax = StatMaximum(Prefs::GetInt(Keys::HealthLvl, 0));
        owl->healthCurrent = owl->healthMax;
        owl->foodMax = StatMaximum(Prefs::GetInt(Keys::FoodLvl, 0));
        owl->foodCurrent = owl->foodMax;
        owl->waterMax = StatMaximum(Prefs::GetInt(Keys::WaterLvl, 0));
        owl->waterCurrent = owl->waterMax;
        owl->energyMax = StatMaximum(Prefs::GetInt(Keys::AgilityLvl, 0));
        owl->energyCurrent = owl->energyMax;
    }

    if (tutor == 0) {
        if (totObj) totObj->Show();
        ChangeState("Pause");
    }
}

// Writes the record as it stands, so callers must finish changing playerInfo first.
void GameManager::SavePlayerData() {
    const PlayerData& p = playerInfo;
    Prefs::SetInt(Keys::LevelDone, p.LevelDone);
    Prefs::SetInt(Keys::LevelCurrent, p.LevelCurrent);
    Prefs::SetInt(Keys::LevelEnded, p.LevelEnded);
    Prefs::SetInt(Keys::MyChildren, p.MyChildren);
    Prefs::SetInt(Keys::MyAlly, p.MyAlly);
    Prefs::SetInt(Keys::AllyAmount, p.allyAmount);
    Prefs::SetInt(Keys::ChildAmount, p.childAmount);
    Prefs::SetInt(Keys::XP, p.XP);
    Prefs::SetInt(Keys::PLEVEL, p.PLEVEL);
    Prefs::SetInt(Keys::FoodLvl, p.PFOOD);
    Prefs::SetInt(Keys::WaterLvl, p.PWATER);
    Prefs::SetInt(Keys::AgilityLvl, p.PENERGY);
    Prefs::SetInt(Keys::HealthLvl, p.PHEALTH);
    Prefs::SetInt(Keys::XpCurrency, p.xpCurrency);
}

void GameManager::Win() {
    PlayerData& p = playerInfo;
    RequestInterstitial();
    // Taken before LevelCurrent moves on, so it keeps the number of the level just won.
    p.LevelEnded = p.LevelCurrent;
    // Level 7 pays 700, as both gold and experience. The product is formed in 64 bits and then
    // limited to the 32-bit range, so a huge saved level cannot overflow.
    const int32_t reward = Saturate(static_cast<int64_t>(p.LevelCurrent) * 100);
    if (win_gold) win_gold->text = std::to_string(reward);
    p.xpCurrency = SaturatingAdd(p.xpCurrency, reward);
    p.XP = SaturatingAdd(p.XP, reward);
    PlaySound("event");
    PlaySound("get_goins");
    // Grows by one step at most, and only when the level won lies above it. With LevelDone 4,
    // winning level 5 makes it 5; winning level 3 again leaves it at 4.
    if (p.LevelDone < p.LevelCurrent) p.LevelDone += 1;
    // The last level has no successor, so LevelCurrent stays at 15 there.
    if (p.LevelCurrent != kLastLevel) p.LevelCurrent = SaturatingAdd(p.LevelCurrent, 1);
    SavePlayerData();
    // The menu's rate prompt asks once enough levels were won in this run.
    engine::RateUsPrompt::CountWonLevel();
    gameState = GameState::Win;
    engine::Time::SetTimeScale(0);
    SetActive(screenGame, false);
    SetActive(screenWin, true);
}

// Changes nothing in playerInfo and saves nothing, so a restart plays the same level again.
void GameManager::Lose() {
    RequestInterstitial();
    gameState = GameState::Lose;
    engine::Time::SetTimeScale(0);
    engine::Log::Info("Lose");
    SetActive(screenGame, false);
    SetActive(screenLose, true);
    PlaySound("event");
}

void GameManager::LevelRestart() {
    ReloadLevel(false);
}

void GameManager::LevelRestartWin() {
    ReloadLevel(true);
}

void GameManager::LevelNext() {
    ReloadLevel(false);
}

void GameManager::ReloadLevel(bool replayWonLevel) {
    RequestInterstitial();
    // Later presses stop here. Without this, a second press on replay would lower LevelCurrent
    // again: from 6 to 5 for the level to replay, then on to 4.
    if (loading) return;
    // Win already moved LevelCurrent on, except at the last level.
    if (replayWonLevel && playerInfo.LevelCurrent != kLastLevel) {
        playerInfo.LevelCurrent = SaturatingAdd(playerInfo.LevelCurrent, -1);
    }
    // Must follow the change of LevelCurrent, because the loaded scene reads its level from the
    // preferences.
    SavePlayerData();
    // Nothing in this class clears the flag again; it holds for the rest of this manager's life.
    loading = true;
    // The pause and end states leave the global time scale at 0, so it is released before the next
    // scene starts.
    engine::Time::SetTimeScale(1);
    engine::World::Current().LoadScene("game");
}

void GameManager::LoadMenu(int lvls) {
    // Stored as a plain flag: any nonzero argument becomes 1.
    Prefs::SetInt(Keys::Lvls, lvls != 0 ? 1 : 0);
    SavePlayerData();
    engine::Time::SetTimeScale(1);
    engine::World::Current().LoadScene("menu");
}

void GameManager::SaveTutor() {
    Prefs::SetInt(Keys::Tutor, 1);
    auto* gift = GetComponent<IfYouBuyItIGiveYouMoney>();
    // A Money key that is missing or 0 means the gift is still due. It also needs the gift
    // component on this object, and that component must be enabled.
    if (Prefs::GetInt(Keys::Money, 0) == 0 && gift && gift->enabled()) gift->getMoney();
    // Comes last, after the tutorial flag is set and the gift has run.
    Prefs::Save();
}

void GameManager::OpenGameURL() {
    if (URLsManager::instance) URLsManager::instance->OpenGameURL();
}

void GameManager::OpenFreeGamesURL() {
    if (URLsManager::instance) URLsManager::instance->OpenFreeGamesURL();
}

void GameManager::RequestInterstitial() {
    if (HoltAdsManager::Instance) HoltAdsManager::Instance->ShowInterstitial();
}

void GameManager::PlaySound(const std::string& name) {
    if (Sounder::Instance) Sounder::Instance->Play(name);
}

// The strings are the names by which fields and methods are found at run time, so renaming a
// member does not by itself rename its entry.
void GameManager::Reflect(engine::TypeBuilder<GameManager>& t) {
    t.Field("tutor", &GameManager::tutor);
    t.Field("screenGame", &GameManager::screenGame).Field("screenPause", &GameManager::screenPause);
    t.Field("screenWin", &GameManager::screenWin).Field("screenLose", &GameManager::screenLose);
    t.Field("playerHead", &GameManager::playerHead).Field("win_gold", &GameManager::win_gold);
    t.Field("gameState", &GameManager::gameState).Field("PL", &GameManager::PL);
    t.Field("JoyPos", &GameManager::JoyPos).Field("playerInfo", &GameManager::playerInfo);
    t.Field("CurrencyText", &GameManager::CurrencyText).Field("xpBar", &GameManager::xpBar);
    t.Field("totObj", &GameManager::totObj).Field("loading", &GameManager::loading);
    t.Method("ChangeState", &GameManager::ChangeState).Method("SetJoy", &GameManager::SetJoy);
    t.Method("LoadPlayerData", &GameManager::LoadPlayerData)
        .Method("SavePlayerData", &GameManager::SavePlayerData);
    t.Method("Win", &GameManager::Win).Method("Lose", &GameManager::Lose);
    t.Method("LevelRestart", &GameManager::LevelRestart)
        .Method("LevelRestartWin", &GameManager::LevelRestartWin);
    t.Method("LevelNext", &GameManager::LevelNext).Method("LoadMenu", &GameManager::LoadMenu);
    t.Method("SaveTutor", &GameManager::SaveTutor);
    t.Method("OpenGameURL", &GameManager::OpenGameURL)
        .Method("OpenFreeGamesURL", &GameManager::OpenFreeGamesURL);
}

QUEN_REGISTER(GameManager, engine::Behaviour);

namespace {
// PlayerData is a nested plain struct with no base class, so it is registered by hand; playerInfo
// is a field of this type.
const engine::Registrar<GameManager::PlayerData, void> gPlayerDataRegistrar(
    "PlayerData", &GameManager::PlayerData::Reflect);
// Runs during static initialisation; the bool exists only to give the lambda something to
// initialise. The numbers must match the values of GameState.
const bool gGameStateNames = [] {
    engine::TypeRegistry::Get().AddEnum(typeid(GameState),
                                        {{"Play", 0}, {"Pause", 1}, {"Win", 2}, {"Lose", 3}});
    return true;
}();
}  // namespace

}  // namespace game
