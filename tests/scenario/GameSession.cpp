// GameSession: the runner's start-up in-process, and frame stepping.
#include "tests/scenario/GameSession.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RateUsPrompt.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/Screen.h"
#include "game/core/StaticData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quentest {

// Boots the whole game inside the test process and steps it by fixed frames. The constructor
// brings process-wide engine and game state (log, platform, preferences, random seed, clock,
// static data) to a known start before it creates world_ and loads the scene, and the destructor
// drops the world before it closes or clears that state. Since the state is shared, sessions must
// follow one another, not overlap.
GameSession::GameSession(const std::string& scene, const std::string& dataDir) {
    engine::Log::Clear();
    engine::Log::SetEcho(false);
    EXPECT_TRUE(engine::Project::Load());
    engine::PlatformOverrides overrides;
    overrides.developmentBuild = true;
    engine::Platform::Reset();
    EXPECT_TRUE(engine::Platform::Configure(engine::PlatformHost::Headless, dataDir, overrides));
    if (dataDir.empty()) {
        engine::Prefs::Close();
    } else {
        engine::Prefs::Open(dataDir);
    }
    engine::Random::InitState(1);
    engine::Time::Reset();
    engine::Screen::SetSize(1280, 720);
    game::StaticData::Clear();
    engine::RateUsPrompt::ResetRun();
    world_ = std::make_unique<engine::World>();
    EXPECT_TRUE(world_->LoadSceneNow(scene)) << scene;
}

GameSession::~GameSession() {
    world_.reset();
    engine::Prefs::Close();
    engine::Platform::Reset();
    game::StaticData::Clear();
    engine::Log::SetEcho(true);
}

void GameSession::Frames(int count) {
    for (int i = 0; i < count; ++i) world_->Step(kFrame);
}

void GameSession::Simulate(float seconds) {
    // Rounding to the nearest frame absorbs the inexact float 1/60: one second is 60 frames even
    // if the quotient falls just below.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool GameSession::Press(const std::string& path) {
    engine::Object* button = Find(path);
    if (!button || !engine::ClickButton(*button)) return false;
    Frames(1);
    return true;
}

}  // namespace quentest
