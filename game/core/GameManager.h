// The level flow of the game scene: states, saved progress, win and loss, leaving a level, the HUD.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/core/GameState.h"

#include <cstdint>
#include <string>

namespace engine {
class Object;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class TutorialController;

/// One per game scene, on the object "GameManager" beside the owl's PlayerController. It reads the
/// saved progress at creation, sets the owl's maxima from the upgrade levels, owns the state machine
/// (which also freezes and releases game time), pays a won level, shows the end screens and leaves
/// the level by saving and loading a scene. Other components read and change `playerInfo` in place.
class GameManager : public engine::Behaviour {
public:
    /// The saved-progress record; each field has its own preference key (see ProgressKeys).
    struct PlayerData {
        int32_t XP = 0;
        int32_t PLEVEL = 0;
        int32_t PHEALTH = 0;
        int32_t PENERGY = 0;
        int32_t PFOOD = 0;
        int32_t PWATER = 0;
        int32_t MyAlly = 0;
        int32_t MyChildren = 0;
        int32_t allyAmount = 0;
        int32_t childAmount = 0;
        int32_t xpCurrency = 0;
        int32_t LevelCurrent = 0;
        int32_t LevelEnded = 0;
        int32_t LevelDone = 0;
        int32_t GameMode = 0;

        /// Experience beyond which the player levels up: PLEVEL × 200 + 200, wide enough for any PLEVEL.
        int64_t LevelUpThreshold() const { return static_cast<int64_t>(PLEVEL) * 200 + 200; }

        static void Reflect(engine::TypeBuilder<PlayerData>& t);
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// "Play", "Pause", "Win" or "Lose"; anything else is a warning and changes nothing.
    void ChangeState(const std::string& state);
    void SetJoy(engine::Vector2 joy);
    /// Reads playerInfo and the owl's maxima; a first-time player gets the tutorial and a pause.
    void LoadPlayerData();
    void SavePlayerData();
    void Win();
    void Lose();
    // Entry points of the end-screen and pause-screen buttons.
    void LevelRestart();
    void LevelRestartWin();
    void LevelNext();
    void LoadMenu(int lvls);
    /// The tutorial is over: remembers it and pays the one-time gift.
    void SaveTutor();
    /// Link buttons of the end screens, served by the URLsManager.
    void OpenGameURL();
    void OpenFreeGamesURL();

    static void Reflect(engine::TypeBuilder<GameManager>& t);

    static inline engine::Handle<GameManager> Instance;

    /// 1 once the tutorial has been finished.
    int32_t tutor = 0;
    engine::Handle<engine::Object> screenGame;
    /// Switched by the pause and resume buttons in the scene, not by code.
    engine::Handle<engine::Object> screenPause;
    engine::Handle<engine::Object> screenWin;
    engine::Handle<engine::Object> screenLose;
    /// The owl's head, the eagles' target.
    engine::Handle<engine::Transform> playerHead;
    /// Reward of the won level on the win screen.
    engine::Handle<engine::UiText> win_gold;
    GameState gameState = GameState::Play;
    /// The owl's body; ground animals measure their distance to it.
    engine::Handle<engine::Object> PL;
    /// The joystick (x horizontal, y vertical), copied every frame.
    engine::Vector2 JoyPos{0};
    PlayerData playerInfo;
    /// HUD gold counter.
    engine::Handle<engine::UiText> CurrencyText;
    /// HUD experience bar, a filled image.
    engine::Handle<engine::UiImage> xpBar;
    engine::Handle<TutorialController> totObj;
    /// A scene load has been asked for from this scene.
    bool loading = false;

private:
    /// Restart, replay and next level: one scene load however often the buttons are pressed.
    void ReloadLevel(bool replayWonLevel);
    static void RequestInterstitial();
    static void PlaySound(const std::string& name);
};

}  // namespace game
