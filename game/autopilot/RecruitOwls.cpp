// RecruitOwls: to the owl, the flock button, and giving up where no slot is free.
#include "game/autopilot/RecruitOwls.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

/// The player levels that bring the first companion and the first baby.
constexpr int32_t kCompanionLevel = 5;
constexpr int32_t kBabyLevel = 10;
/// Units: an owl this close is inside the owl's flock sense, where the button comes up.
constexpr float kReach = 5;
/// Units: close enough to wait for the button.
constexpr float kAtTheOwl = 3;
/// Game seconds the pilot waits beside an owl for the button, and flies toward one at most.
constexpr float kOfferPatience = 2;
constexpr float kFlightPatience = 30;
/// An attacker this close comes first (units).
constexpr float kFightFirst = 12;
/// Metres above the other owl to hover at, beak level with its head.
constexpr float kAboveOwl = 1;

}  // namespace

void RecruitOwls::SeeLevel(const PilotSight& sight) {
    const int32_t level = std::atoi(sight.playerLevel.c_str());
    if (level == level_ && sight.missionTitle == mission_) return;
    level_ = level;
    mission_ = sight.missionTitle;
    recruitRefused_ = false;
    breedRefused_ = false;
    target_ = {};
    flyingFor_ = 0;
    waitingFor_ = 0;
}

const SeenOwl* RecruitOwls::Target(const PilotSight& sight) const {
    const bool recruit = level_ >= kCompanionLevel && !recruitRefused_;
    const bool breed = level_ >= kBabyLevel && !breedRefused_;
    const SeenOwl* best = nullptr;
    for (const SeenOwl& owl : sight.owls) {
        const bool bred = std::any_of(bred_.begin(), bred_.end(),
                                      [&](const auto& partner) { return partner.get() == owl.body.get(); });
        const bool wanted = owl.companion ? breed && !owl.baby && !bred : recruit;
        if (wanted && (!best || owl.distance < best->distance)) best = &owl;
    }
    return best;
}

bool RecruitOwls::TapOffer(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    const bool recruit = sight.flockOffer == FlockOffer::Recruit && level_ >= kCompanionLevel;
    const bool breed = sight.flockOffer == FlockOffer::Breed && level_ >= kBabyLevel;
    if (!recruit && !breed) return false;
    // The button names no owl: the nearest of the offered sort is the one, if it is in reach (else
    // the offer is a villager's, whose button keeps the last picture).
    const SeenOwl* offered = nullptr;
    for (const SeenOwl& owl : sight.owls)
        if (owl.companion == breed && !owl.baby && owl.distance < kReach &&
            (!offered || owl.distance < offered->distance))
            offered = &owl;
    if (!offered || !controls.Tap("FlockHud/FlockButton")) return false;
    if (breed) {
        bred_.push_back(offered->body);
        memory.campaign.AddBaby();
    } else {
        memory.campaign.AddCompanion();
    }
    target_ = {};
    waitingFor_ = 0;
    flyingFor_ = 0;
    return true;
}

bool RecruitOwls::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!sight.owlPresent || sight.health <= 0) return false;
    SeeLevel(sight);
    if (TapOffer(sight, memory, controls)) return true;
    if (sight.Nearest([](const SeenCreature& seen) { return seen.hostile && seen.distance < kFightFirst; }))
        return false;
    const SeenOwl* owl = Target(sight);
    if (!owl) return false;
    if (owl->body.get() != target_.get()) {
        target_ = owl->body;
        flyingFor_ = 0;
        waitingFor_ = 0;
    }
    const float dt = engine::Time::deltaTime();
    flyingFor_ += dt;
    if (owl->distance < kAtTheOwl) waitingFor_ += dt;
    if (waitingFor_ > kOfferPatience || flyingFor_ > kFlightPatience) {
        // No slot for this sort (the level message said so), or no way to it.
        (owl->companion ? breedRefused_ : recruitRefused_) = true;
        return false;
    }
    const float speed = owl->distance < kAtTheOwl ? 0.0f : std::clamp(owl->distance / 15.0f, 0.25f, 1.0f);
    controls.Steer(sight.owlPosition, sight.owlHeading, owl->position + engine::Vector3(0, kAboveOwl, 0),
                   speed);
    return true;
}

}  // namespace game
