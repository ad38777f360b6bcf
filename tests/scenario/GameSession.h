// The whole game in this process, booted the way quenmoor-sim boots it, stepped frame by frame by a test.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <memory>
#include <string>

namespace quentest {

/// For scenarios that must look at the game between frames (to steer the owl, for one): the runner's
/// start-up (project, headless platform in a development build, preference store, seed 1, 1280 x 720)
/// and the runner's fixed frame of 1/60 s.
class GameSession {
public:
    /// Starts in `scene`; `dataDir` holds prefs.json (empty keeps the store in memory).
    GameSession(const std::string& scene, const std::string& dataDir);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void Frames(int count);
    void Simulate(float seconds);
    /// A tap on a UI button, delivered in the next frame as a finger's would be; false if it cannot
    /// reach the button now (hidden, covered, not interactable).
    bool Press(const std::string& path);
    engine::Object* Find(const std::string& path) const { return world_->FindPath(path); }
    template <class T>
    T* Get(const std::string& path) const {
        engine::Object* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    engine::World& world() { return *world_; }
    const std::string& scene() const { return world_->sceneName(); }

    static constexpr float kFrame = 1.0f / 60.0f;

private:
    std::unique_ptr<engine::World> world_;
};

}  // namespace quentest
