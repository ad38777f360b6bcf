// The player's owl: vital stats, maxima and bars, experience and levels, death and respawn.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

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
    void SoundPlay(std::string s);
    /// Waits, respawns the owl at stPos with full stats, and clears oneDeath after a further 3.5 s.
    engine::Routine death();
    /// Survival mode: an interstitial every 240 s of game time.
    engine::Routine TimeAds();
    void UpdateDebug();

    /// Every frame while playing: probe pulse, level-up, hunger and thirst, the level counter.
    void UpdateStats();
    /// Every physics step while playing: flight and movement.
    void UpdateMovement();
    /// Every frame while playing: the model's clips by motion state.
    void AnimUpdate();
    /// Every frame while playing: the eat and drink prompt.
    void AnimalEvents();
    /// Every frame while playing: mission progress, win and loss.
    void UpdateMissionCheck();
    /// Every frame: wind or ground ambience by altitude.
    void EnvironmentSound();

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

private:
    bool Playing() const;
    void PlaceAtStart();
    void FillStats();
    void TrackLowHealth();
    void LevelUp();
    void HungerAndThirstTick();
    static void FlashRed();
    static void RequestInterstitial();
};

}  // namespace game
