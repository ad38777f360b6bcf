// The side-mission panel: small random tasks handed out by neutral owls, paid in gold and experience.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>

namespace engine {
class Object;
class UiText;
}  // namespace engine

namespace game {

/// On the object "GameManager". The recruiting trigger gives a mission (GetMission); every animal
/// death adds to killCurrent; the panel shows the progress in every game state and pays the game
/// manager on the same object once the target is reached.
class MissionManager : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    /// id 1: collect 5-10 objects; id 2: defeat 1-5 of `animalName`; id 0: resets both counts.
    void GetMission(int id, const std::string& animalName);
    /// Pays and closes a side mission that has just been completed; otherwise nothing.
    void SetMission();

    static void Reflect(engine::TypeBuilder<MissionManager>& t);

    /// 0 none, 1 collect objects, 2 defeat animals.
    int32_t myMisId = 0;
    int32_t objectMax = 0;
    int32_t objectCurrent = 0;
    int32_t killMax = 0;
    /// Every animal death adds 1, whether a mission runs or not.
    int32_t killCurrent = 0;
    /// Reward of the running mission, gold and experience alike.
    int32_t misCount = 0;
    engine::Handle<engine::UiText> misText;
    engine::Handle<engine::UiText> misProgress;
    engine::Handle<engine::UiText> misCountText;
    bool misCopmlite = false;
    engine::Handle<engine::Object> misWindow;
    engine::Handle<engine::Object> misBtn;

private:
    void ShowProgress(int32_t current, int32_t target);
    void ShowIdleTexts(const char* mission);
};

}  // namespace game
