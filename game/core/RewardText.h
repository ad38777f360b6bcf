// Floating reward text: "+15 XP +15 gold" rising from a creature the owl has just killed.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CameraView;
class UiText;
}  // namespace engine

namespace game {

/// On the HUD, one per scene, reached through Instance. Dying creatures announce what they paid;
/// each announcement takes a label of the pool (the oldest when all are showing), which follows the
/// kill's place on screen as it rises and fades. Runs on unscaled time, so a text from the kill that
/// wins the level still plays out over the win screen instead of hanging there.
class RewardText : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// Shows "+XP XP +GOLD gold" (a zero part left out; nothing when both are zero) at `where`.
    void Show(const engine::Vector3& where, int32_t xp, int32_t gold);
    /// Show on the scene's instance, if there is one.
    static void Announce(const engine::Vector3& where, int32_t xp, int32_t gold);
    /// The text for a reward, as shown.
    static std::string Caption(int32_t xp, int32_t gold);

    static void Reflect(engine::TypeBuilder<RewardText>& t);

    static inline engine::Handle<RewardText> Instance;

    /// The labels, children of a rectangle that covers the screen; each is hidden until used.
    std::vector<engine::Handle<engine::UiText>> labels;
    /// Height above the creature's position where the text starts, units; default 1.2.
    float startHeight = 1.2f;
    /// Rising speed, units per second; default 1.6.
    float riseSpeed = 1.6f;
    /// Seconds a text stays; default 1.6.
    float lifetime = 1.6f;
    /// Seconds at the end over which it fades out; default 0.5.
    float fadeTime = 0.5f;

private:
    struct Shown {
        engine::Vector3 where{0};
        float age = 0;
        bool active = false;
    };
    void Place(engine::UiText& label, const Shown& shown, const engine::CameraView* camera) const;

    std::vector<Shown> shown_;
    engine::Handle<engine::CameraView> camera_;
};

}  // namespace game
