// The owl's recruiting trigger: offers recruiting, breeding or a side mission to what comes near.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace game {

class FadeRed;
class StatisticBox;

/// On a sphere trigger that moves with the player's owl. A neutral owl, a companion or a mission giver
/// entering it offers one action on btnGetAlly (or a label naming the player level it needs); the
/// button runs GetOverHere, which recruits, breeds with the baby template or asks the side-mission
/// panel for a mission. After an action the trigger stays off for 0.3 s and then meets what is still
/// inside anew, so a fresh companion is offered for breeding at once.
class neutralToAlly : public engine::Behaviour {
public:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// The action button: recruit the offered owl, breed with the offered companion, or take a mission.
    void GetOverHere();
    /// Waits 2 s, then hides the breeding flash.
    engine::Routine fade();

    static void Reflect(engine::TypeBuilder<neutralToAlly>& t);

    /// Button pictures for recruiting and for breeding, sprite names.
    std::string herd_sprite;
    std::string baby_sprite;
    /// The action button; its image shows the picture.
    engine::Handle<engine::Object> btnGetAlly;
    /// The label for the level messages.
    engine::Handle<engine::Object> textLvl;
    /// The object "GameManager" with GameManager, PlayerController and MissionManager.
    engine::Handle<engine::Object> plGm;
    /// The baby template.
    engine::Handle<engine::Object> hChild;
    /// Full-screen overlay flashed when a baby is made.
    engine::Handle<FadeRed> fadeToSex;
    /// The HUD's statistics box.
    engine::Handle<StatisticBox> box;
    /// What is offered now; setting one clears the other two.
    engine::Handle<engine::Object> ally;
    engine::Handle<engine::Object> allyLover;
    engine::Handle<engine::Object> misObj;
    /// Seconds the own trigger stays off after an action.
    float timer = 0;

private:
    void OfferRecruit(engine::Object& owl);
    void OfferBreeding(engine::Object& owl);
    void OfferMission(engine::Object& giver);
    void Recruit();
    void Breed();
    void ShowButton(const std::string* sprite);
    /// Shows the level label, with `text` when there is one.
    void ShowLevelText(const std::optional<std::string>& text);
    /// Switches the own trigger off and hides the button for the next 0.3 s.
    void Rearm();
    void SetTrigger(bool on);
};

}  // namespace game
