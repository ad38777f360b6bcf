// The fixed per-kind data of ground animals: name patterns, clips, bite and death sounds, rewards.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class PlayerController;

/// What one kind of ground animal plays and pays. Empty texts mean "none".
struct AnimalKind {
    /// BotController's kind code (not an NPCType).
    int32_t code = 0;
    /// Part of an object name that marks the kind.
    std::string_view pattern = {};
    /// Played at creation and whenever the animal is enabled again.
    std::string_view creationClip = {};
    std::string_view walkClip = {};
    std::string_view runClip = {};
    std::string_view idleClip = {};
    std::string_view attackClip = {};
    /// While this clip plays the attack clip is not started (the man finishing a sword swing).
    std::string_view attackHeldBy = {};
    /// Every clip is switched to looping before it plays.
    bool loopsClips = false;
    std::string_view biteSound = {};
    /// Played on the animal's own clip player with the bite sound.
    std::string_view biteClip = {};
    std::string_view deathClip = {};
    /// The death clip plays once and holds its last frame.
    bool holdsDeathClip = false;
    std::string_view deathSound = {};
    /// Experience and gold at death; 0 pays nothing (and plays no death clip or sound).
    int32_t reward = 0;
    /// The experience is paid only while the owl is inside the mission zone (gold always).
    bool experienceOnlyInZone = false;
    /// The owl's kill counter of this kind, or nullptr.
    int32_t PlayerController::*killCounter = nullptr;
    /// New object name of the carcass, which makes it edible; empty keeps the name.
    std::string_view foodName = {};
};

/// The kind whose pattern the object name contains, patterns tried in their fixed order; nullptr if none.
const AnimalKind* AnimalKindFromName(std::string_view objectName);
/// The kind with this code, or nullptr for a code that has no kind.
const AnimalKind* AnimalKindOfCode(int32_t code);

}  // namespace game
