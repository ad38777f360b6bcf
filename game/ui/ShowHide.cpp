// ShowHide: following the menus.
#include "game/ui/ShowHide.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace game {
namespace {

// Polls the menus once per frame, reduces them to one flag, and switches a button only when its
// own state differs from that flag.
void Match(const engine::Handle<engine::Object>& button, bool shown) {
    if (button && button->activeSelf() != shown) button->SetActive(shown);
}

}  // namespace

void ShowHide::Update() {
    // Empty handles are skipped, and an empty list gives false, so both buttons then go off.
    b = std::any_of(menu.begin(), menu.end(), [](const auto& m) { return m && m->activeSelf(); });
    Match(btn1, b);
    Match(btn2, b);
}

void ShowHide::Reflect(engine::TypeBuilder<ShowHide>& t) {
    t.Field("menu", &ShowHide::menu).Field("btn1", &ShowHide::btn1).Field("btn2", &ShowHide::btn2);
    t.Field("b", &ShowHide::b);
}

QUEN_REGISTER(ShowHide, engine::Behaviour);

}  // namespace game
