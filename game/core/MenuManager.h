// The main menu: mode choice, level choice with locked, opened and completed buttons, and two links.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
class UiImage;
}  // namespace engine

namespace game {

/// The "menu" scene's controller. It reads the saved level progress, paints the level buttons and
/// starts a level or survival mode by writing the progress keys the game manager reads and loading
/// the scene "game". Its public methods are bound to the menu's buttons.
class MenuManager : public engine::Behaviour {
public:
    /// The menu's copy of the saved level progress.
    struct PlayerData {
        /// The level to play; 0 means survival.
        int32_t LevelCurrent = 0;
        /// The last level won.
        int32_t LevelEnded = 0;
        /// The highest level number that may be started; scene data, never stored.
        int32_t LevelMax = 0;
        /// 0 missions, 1 survival.
        int32_t GAMEMODE = 0;
        /// Levels completed, 0 to 15.
        int32_t LevelDone = 0;

        static void Reflect(engine::TypeBuilder<PlayerData>& t);
    };

    void Start() override;

    /// Reads the level keys into playerInfo and paints the level buttons.
    void LoadPlayerData();
    void SavePlayerData();
    /// Starts mission level levelID unless it is still locked or beyond LevelMax.
    void LoadLevel(int levelID);
    void LoadSurvival();
    /// Opens the game's own page; the argument is not used.
    void OpenGameURL(const std::string& sURL);
    /// Resets nothing: it opens the page of more free games.
    void ResetPlayerData();

    static void Reflect(engine::TypeBuilder<MenuManager>& t);

    /// The loading notice, shown once a level or survival is starting.
    engine::Handle<engine::Object> textLoading;
    /// Template created once when the menu starts (scene key "not"; the word is taken in C++).
    std::string not_;
    /// The mode panel (levels or survival) and the level panel.
    engine::Handle<engine::Object> modes;
    engine::Handle<engine::Object> lvls;
    /// Sprites of a completed level's button and of the next playable one; the others keep the
    /// scene's sprite, the locked look.
    std::string completed;
    std::string opened;
    /// Entry i stands for level i + 1.
    std::vector<engine::Handle<engine::UiImage>> level_buttons;
    PlayerData playerInfo;

private:
    /// Gives button `index` (which must exist) the sprite.
    void Paint(int64_t index, const std::string& sprite);
};

}  // namespace game
