// Shared helpers of the UI tests.
#include "tests/engine/ui/UiFixture.h"

#include "tests/engine/ui/UiProbes.h"

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace quentest {

// Puts the screen at 1280 x 720 before and after each test and empties the shared event list, so
// neither a changed size nor old events reach the next test. Tap and HitPath work on the loaded
// scene.
UiFixture::UiFixture() {
    engine::Screen::SetSize(1280, 720);
    PointerEvents().clear();
}

UiFixture::~UiFixture() {
    engine::Screen::SetSize(1280, 720);
}

engine::UiSystem& UiFixture::Ui() {
    engine::UiSystem* ui = world->FindSystem<engine::UiSystem>();
    EXPECT_NE(ui, nullptr) << "no canvas or event system was enabled";
    return *ui;
}

void UiFixture::Tap(int pointerId, engine::Vector2 at) {
    engine::Input::InjectPointerDown(pointerId, at.x, at.y);
    // This frame keeps press and release apart, so that each is handled in its own frame.
    Frames(1);
    engine::Input::InjectPointerUp(pointerId, at.x, at.y);
    Frames(1);
}

std::string UiFixture::HitPath(engine::Vector2 at) {
    const engine::Graphic* hit = Ui().Raycast(at);
    return hit ? hit->object().Path() : "";
}

}  // namespace quentest
