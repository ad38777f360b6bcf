// The runner's input commands go through the event system and the input layer like real play.
#include "tests/engine/app/FixtureRun.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;

/// Counts clicks, frames with Space down, and the last axis values read.
class Tally : public Behaviour {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Space)) ++spaceFrames;
        horizontal = Input::GetAxis("Horizontal");
        vertical = Input::GetAxis("Vertical");
    }
    void Bump() { ++bumps; }
    static void Reflect(TypeBuilder<Tally>& t) {
        t.Field("bumps", &Tally::bumps)
            .Field("spaceFrames", &Tally::spaceFrames)
            .Field("horizontal", &Tally::horizontal)
            .Field("vertical", &Tally::vertical);
        t.Method("Bump", &Tally::Bump);
    }
    int bumps = 0;
    int spaceFrames = 0;
    float horizontal = 0;
    float vertical = 0;
};
QUEN_REGISTER(Tally, Behaviour);

TEST(RunnerInputTest, ClicksTapsKeysAndAxesReachTheGame) {
    const AssetRootGuard keepRoot;
    HeadlessRunner runner(FixtureOptions("ui", "ui.script"));
    RunReport report;
    ASSERT_TRUE(runner.Run(report)) << report.error;
    EXPECT_EQ(report.fields["Counter/Tally.bumps"], 2);
    EXPECT_EQ(report.fields["Counter/Tally.spaceFrames"], 1);
    EXPECT_FLOAT_EQ(report.fields["Counter/Tally.horizontal"].get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(report.fields["Counter/Tally.vertical"].get<float>(), -1) << "as far as a stick goes";
}

}  // namespace
}  // namespace quentest
