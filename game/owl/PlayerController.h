// The player's owl: vital stats, maxima and bars, experience and levels, death and respawn.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "game/core/NPCType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Animator;
class AudioSource;
class Object;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class GameManager;
class HeightSlider;
class PlayerTriggerCollider;
class TaskAuxScript;

/// On the object "GameManager", next to the GameManager. Creatures and widgets read and write its
/// public fields (creatures subtract from healthCurrent, missions count kills); it notices on its next
/// frame. Bars, caps and death run in every state; stats, animation, feeding and the mission check
/// only while the game plays. Movement, attacks, animation, sound and missions are further
/// operations of this class, one concern per PlayerController_<Concern>.cpp.
class PlayerController : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    int GetXP() const;
    int GetPLEVEL() const;
    void SetXP(int x);
    void SetPLEVEL(int x);
    /// Plays a clip through the sound pool.
    void SoundPlay(const std::string& s);
    /// Waits, respawns the owl at stPos with full stats, and clears oneDeath after a further 3.5 s.
    engine::Routine death();
    /// Survival mode: an interstitial every 240 s of game time.
    engine::Routine TimeAds();
    void UpdateDebug();

    /// Every frame while playing: probe pulse, level-up, hunger and thirst, the level counter.
    void UpdateStats();
    /// Every physics step while playing: flight and movement.
    void UpdateMovement();
    /// Pitch toward the slider's attitude, level wings, heading from the joystick's sideways deflection.
    void RotatePlayer();
    /// Forward or backward step along the nose, the glide it leaves, and the climb or descent.
    void MovePlayer();
    /// A step's displacement plus the slider's climb or descent; a grounded owl does not descend.
    engine::Vector3 ChangeHeight(engine::Vector3 displacement);
    /// Terrain within 0.6 of the body straight down or along one of the four level world axes.
    bool IsGrounded() const;
    /// Run button: a 5-second double-speed boost for 10 energy and 5 water.
    void PlayerRun();
    /// Jump button: a hop toward trJump, at most once every 1.5 s.
    void PlayerJump();
    /// Every frame while playing: the model's clips by motion state.
    void AnimUpdate();
    /// Every frame while playing: the eat and drink prompt.
    void AnimalEvents();
    /// Bite button: 5 energy, a forward lunge, and Damage to what the front probe holds.
    void PlayerAttack();
    /// Heal spell: half the maximum health back for 80 energy and 30 water.
    void SpellHeal();
    /// Back-attack spell: twice Damage to what the back probe holds, lunging backward.
    void SpellBeckAttack();
    /// Swipe spell: twice Damage to what the front probe holds, lunging forward.
    void SpellSwipe();
    /// Eat/drink button: eats or drinks what the front probe holds.
    void PlayerFood();
    /// Every frame while playing: mission progress, win and loss.
    void UpdateMissionCheck();
    /// Counts a kill of that kind toward the mission; kinds without a counter do nothing.
    void IncrementKilledBots(NPCType npc);
    /// Wins the level: the mission check, quest items and quest creatures call it.
    void WINWIN();
    /// The kill counter that level `level`'s mission counts, or nullptr (survival, quest levels).
    static int32_t PlayerController::*MissionCounterOf(int32_t level);
    /// The kill counter that a kill of kind `npc` counts toward, or nullptr.
    static int32_t PlayerController::*KillCounterOf(NPCType npc);
    /// Every frame: wind or ground ambience by altitude.
    void EnvironmentSound();
    /// Tester's button: the owl next to a companion with the allowances to breed.
    void TestBreed();

    static void Reflect(engine::TypeBuilder<PlayerController>& t);

    static inline engine::Handle<PlayerController> Instance;

    /// The owl's body: rigid body, moved by the flight, where creatures look for the owl.
    engine::Handle<engine::Object> player;
    engine::Handle<GameManager> gm;
    int32_t healthMax = 100;
    int32_t energyMax = 100;
    int32_t foodMax = 100;
    int32_t waterMax = 100;
    int32_t healthCurrent = 100;
    int32_t energyCurrent = 100;
    int32_t foodCurrent = 100;
    int32_t waterCurrent = 100;
    /// HUD bars, filled images.
    engine::Handle<engine::UiImage> barHealth;
    engine::Handle<engine::UiImage> barEnergy;
    engine::Handle<engine::UiImage> barFood;
    engine::Handle<engine::UiImage> barWater;
    /// Bar animators, each with the bool "LOW".
    engine::Handle<engine::Animator> inHp;
    engine::Handle<engine::Animator> inFd;
    engine::Handle<engine::Animator> inWt;
    engine::Handle<engine::UiText> counterLEVEL;
    /// Full-screen death overlay: a UI image and a FadeRed.
    engine::Handle<engine::Object> FadeDeath;
    /// Spawn and respawn point.
    engine::Handle<engine::Transform> stPos;
    /// Speed at which the wing sound plays at pitch 1, units per second. Default 6.
    float base_runSpeed = 6;
    /// Current forward speed, units per second; its scene value is the base speed.
    float runSpeed = 0;
    float maxspeed = 0;
    /// 2 during a run boost, else 1.
    float speedFocus = 1;
    /// Seconds left of the run boost.
    float speedTimer = 0;
    /// From death until the respawn has finished.
    bool oneDeath = false;
    /// Lowest health seen while at or below 25 % of the maximum.
    int32_t hpCheck = 0;
    /// Seconds towards the next hunger and thirst tick.
    float t = 0;
    /// The forward probe "trforward", a trigger child.
    engine::Handle<engine::Transform> trForward;
    engine::Vector3 trforlocalscale{1};
    /// Seconds towards the next probe pulse.
    float trft = 0;
    /// Every object tagged "Animal"; the spawners replace the list.
    std::vector<engine::Handle<engine::Object>> animals;
    /// The owl's model "MeshPlayer" and its clip player.
    engine::Handle<engine::Object> mesh;
    engine::Handle<engine::Animation> anim;
    /// Motion state code shared by movement, attacks and animation; 12 is dead.
    int32_t animstate = 0;
    /// Length of one attack, seconds.
    float attacktimer = 0;
    float attackf = 0;
    float eatf = 0;
    float jumpf = 0;
    bool isJump = false;
    /// Wing-beat loop, high-altitude wind and ground ambience.
    engine::Handle<engine::AudioSource> move;
    engine::Handle<engine::AudioSource> windSound;
    engine::Handle<engine::AudioSource> environmentSound;
    /// Idle variations, clip names.
    std::vector<std::string> stayAnims;

    // Flight (PlayerController_Flight.cpp).
    /// Seconds over which a glide step of length 1 per axis dies out; 0 or less leaves no glide.
    float inertia = 0;
    /// Heading change per physics step at full sideways deflection is twice this, degrees.
    float turnSpeed = 0;
    /// The carried step (glide), units per physics step in the body's frame.
    engine::Vector3 currentInertia{0};
    /// Displacement of the current physics step, body frame.
    engine::Vector3 vel{0};
    /// Seconds towards the next energy tick.
    float tenergy = 0;
    /// The climb control.
    engine::Handle<HeightSlider> heightSlider;
    /// Jump target point; the jump velocity points from the body to it.
    engine::Handle<engine::Transform> trJump;
    /// Jump velocity per unit of distance to trJump, 1/seconds.
    float jumpSpeed = 0;
    /// Kept by the airChecker: false while a layer-12 collider stays in its trigger.
    bool inair = false;

    // Combat and feeding (PlayerController_Combat.cpp, PlayerController_Feeding.cpp).
    /// The front and back probes.
    engine::Handle<PlayerTriggerCollider> PTC;
    engine::Handle<PlayerTriggerCollider> PTCBack;
    /// Health points one bite takes; spells take twice as much.
    int32_t Damage = 0;
    /// Speed of the lunge that goes with an attack, units per second.
    float attackSpeed = 0;
    /// The eat/drink button, shown only while something edible or drinkable is in front.
    engine::Handle<engine::Object> btnFood;
    /// Sprite names of that button for eating and for drinking.
    std::string eat_sprite;
    std::string drink_sprite;

    // Mission counters: kills by creature kind, then meals, levels gained, skins bought, babies.
    int32_t currentRat = 0;
    int32_t currentRabbit = 0;
    int32_t currentAlcatraz = 0;
    int32_t currentStag = 0;
    int32_t currentRaven = 0;
    int32_t currentMagpie = 0;
    int32_t currentFox = 0;
    int32_t currentBoar = 0;
    int32_t currentBear = 0;
    int32_t currentWolf = 0;
    int32_t currentHorse = 0;
    int32_t currentSnake = 0;
    int32_t currentChicken = 0;
    int32_t currentGoat = 0;
    int32_t currentMan = 0;
    int32_t currentWizard = 0;
    int32_t currentEagle = 0;
    int32_t currentWolfGang = 0;
    int32_t currentFoxGang = 0;
    int32_t currentEagleGang = 0;
    int32_t currentBearGang = 0;
    int32_t currentEat = 0;
    int32_t currentLevel = 0;
    int32_t currentHair = 0;
    int32_t currentChild = 0;
    /// The mission zone, and the texts of the mission's title (two places) and of its progress line.
    engine::Handle<TaskAuxScript> task_aux;
    engine::Handle<engine::UiText> TEXTMISS;
    engine::Handle<engine::UiText> TEXTMISS2;
    engine::Handle<engine::UiText> TEXTINFO;

private:
    bool Playing() const;
    void PlaceAtStart();
    void FillStats();
    void TrackLowHealth();
    void LevelUp();
    void HungerAndThirstTick();
    static void FlashRed();
    static void RequestInterstitial();
    /// Lifts the body back over the terrain if the last step (of that length) took it into the ground.
    void StayAboveTerrain(float stepLength);
};

}  // namespace game
