// Test fixture for game components: fresh process-wide game state, taps and button presses.
#pragma once

#include "tests/common/SceneFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Project.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RateUsPrompt.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/Screen.h"
#include "game/core/StaticData.h"

#include <string>

namespace quentest {

/// Every test starts as a new process would: no static data loaded, the headless platform, full
/// volume, a 1280 x 720 screen and a development build unless the test says otherwise.
class GameFixture : public SceneFixture {
protected:
    GameFixture() {
        game::StaticData::Clear();
        engine::Platform::Reset();
        engine::RateUsPrompt::ResetRun();
        engine::AudioListener::SetVolume(1);
        engine::Screen::SetSize(1280, 720);
        engine::Project::Mutable().developmentBuild = true;
    }
    ~GameFixture() override {
        world.reset();
        engine::Project::Mutable().developmentBuild = QUEN_DEVELOPMENT_DEFAULT;
        engine::Platform::Reset();
        game::StaticData::Clear();
    }

    /// Replaces the world by an empty one, for tests that run several cases from scratch.
    void FreshWorld() {
        world.reset();
        world = std::make_unique<engine::World>();
    }

    /// A tap with the mouse at screen pixels: down in one frame, up in the next.
    void Tap(float x, float y) {
        engine::Input::InjectPointerDown(engine::kMousePointerId, x, y);
        Frames(1);
        engine::Input::InjectPointerUp(engine::kMousePointerId, x, y);
        Frames(1);
    }

    /// Presses a UI button the way a finger would; false if the press could not reach it.
    bool Press(const std::string& path) {
        engine::Object* button = Find(path);
        if (!button || !engine::ClickButton(*button)) return false;
        Frames(1);
        return true;
    }

    template <class T>
    T* Get(const std::string& path) const {
        engine::Object* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace quentest
