// A ground animal or village man: wanders, flees or chases and bites the owl, dies, pays and removes itself.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/core/NPCType.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace engine {
class Animation;
class Collider;
class Object;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class PlayerController;
struct AnimalKind;

/// One on every ground animal. Its kind comes from its object name; per-kind numbers come from the
/// template. It acts only while the game plays. The owl's attacks and companions lower
/// `healthCurrent`; the animal works out anger, death, rewards and removal itself on its next frame.
/// Reaction radii are kept squared from creation on.
class alignas(64) BotController : public engine::Behaviour {
public:
    // Motion states.
    static constexpr int32_t AIDLE = 0;
    static constexpr int32_t ARUN = 1;
    static constexpr int32_t AWALK = 2;
    static constexpr int32_t AATTACK = 7;
    // Kind codes (not the values of NPCType).
    static constexpr int32_t ALCATRAZ = 3;
    static constexpr int32_t STAG = 4;
    static constexpr int32_t MAGPIE = 5;
    static constexpr int32_t RAVEN = 6;
    static constexpr int32_t FOX = 7;
    static constexpr int32_t BOAR = 8;
    static constexpr int32_t WOLF = 9;
    static constexpr int32_t BEAR = 10;
    static constexpr int32_t HORSE = 11;
    static constexpr int32_t SNAKE = 12;
    static constexpr int32_t RAT = 13;
    static constexpr int32_t RABBIT = 14;
    static constexpr int32_t CHICKEN = 15;
    static constexpr int32_t GOAT = 16;
    static constexpr int32_t MAN = 17;
    /// Squared horizontal distance to the owl beyond which a living animal removes itself (120 units).
    static constexpr int32_t DISTTODESTROYSQR = 14400;
    /// Seconds a dead animal stays before removal.
    static constexpr float DEADTIMER = 8.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Sets the motion state and plays the kind's clip for it (AIDLE, ARUN, AWALK and AATTACK only).
    void ChangeState(int a);

    static void Reflect(engine::TypeBuilder<BotController>& t);

    // What a living animal reads every frame comes first, right after the behaviour's own fields, and the
    // class starts on a cache line: a herd's frame then touches three lines per animal instead of six.
    engine::Handle<GameManager> gm;
    engine::Handle<engine::Transform> trPlayer;
    float healthCurrent = 0;
    /// Full health; a border lowers it to the present health.
    float healthMax = 0;
    /// Base speed factor: walking moves 3 × this many units per second, running 5 ×.
    float speedAnimal = 0;
    /// Speed factor of this frame's movement.
    float runSpeed = 0;
    /// Degrees per second the animal keeps turning while it walks, runs or flees.
    float turnSpeed = 0;
    /// Units in the template; squared at creation. Radius for chasing and fleeing.
    float distToFollow = 0;
    /// Squared distance to the owl.
    float ddd = 0;
    /// Squared horizontal distance to the owl.
    float dddxy = 0;
    /// AIDLE, ARUN, AWALK or AATTACK.
    int32_t state = 0;
    bool isded = false;
    /// Chases and bites the owl. Set whenever the animal is hurt, cleared at a border.
    bool agressive = false;
    /// Runs when the owl comes near and the animal is not aggressive.
    bool coward = false;
    /// The model faces backwards: it moves along -forward and turns to the owl with 180 degrees more.
    bool moveback = false;
    /// Never removed for being far from the owl.
    bool iNeed = false;

private:
    /// The last turn TurnYaw made, in degrees and as a rotation.
    float turnDegrees_ = std::numeric_limits<float>::quiet_NaN();
    engine::Quaternion turn_{1, 0, 0, 0};

public:
    /// Health points one bite takes from the owl.
    int32_t damage = 0;
    /// Kind code, set from the object name at creation; keeps this value when no pattern matches.
    int32_t botType = 0;
    /// Units in the template; squared at creation. Bite reach, measured from `head`.
    float distToAttack = 0;
    /// A point on the head; a bite lands when it is within reach of the owl (the animal's own position
    /// serves when it has none).
    engine::Handle<engine::Object> head;
    /// May enter water; otherwise it turns back at a "water" trigger.
    bool canBeInWater = false;
    bool isInWater = false;
    engine::Handle<engine::Animation> anim;
    bool rt = false;
    bool fly = false;
    engine::Vector3 tv{0};
    /// Last facing worked out when chasing or at a border.
    engine::Quaternion tq{1, 0, 0, 0};
    NPCType type = NPCType::Rat;
    engine::Handle<engine::Transform> trThis;
    engine::Handle<PlayerController> plc;
    int32_t tmp_s = 0;
    /// Seconds until the next bite test.
    float timeAttack = 0;
    /// Seconds before a dead animal is removed.
    float dedtimer = 0;

    /// The fixed data of this animal's kind, from its object name; nullptr for a name of no kind.
    const AnimalKind* Kind() const;

private:
    void PlayClip(std::string_view clip);
    /// Turns by the turn speed and moves `factor` × runSpeed units per second along the facing.
    void Walk(float factor, float dt);
    void TurnYaw(float degrees);
    void React(float dt);
    void Chase(float dt);
    void BiteTest();
    void Die();
    bool OwlInMissionZone() const;
    void TurnBackFromWater();
};

}  // namespace game
