// Resizer: capturing the design positions and scaling them to the screen.
#include "game/ui/Resizer.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace game {

// Captures the design positions once, then lays the objects out from them. ResizeGUI stores the
// screen size it used, and Update compares the live size with it to notice a change.
void Resizer::Awake() {
    vbtn.clear();
    for (const auto& rect : btn) {
        // An empty handle still gets an entry, so vbtn[i] keeps belonging to btn[i].
        const engine::Vector2 p = rect ? rect->anchoredPosition : engine::Vector2{0};
        vbtn.emplace_back(p.x, p.y, 0);
    }
    ResizeGUI();
}

void Resizer::Update() {
    // A resized window changes the aspect as well as the key does.
    const bool screenChanged = static_cast<float>(engine::Screen::width()) != cw ||
                               static_cast<float>(engine::Screen::height()) != ch;
    if (engine::Input::GetKeyDown(engine::KeyCode::U) || screenChanged) ResizeGUI();
}

void Resizer::ResizeGUI() {
    k = w / h;
    cw = static_cast<float>(engine::Screen::width());
    ch = static_cast<float>(engine::Screen::height());
    ck = cw / ch;
    // Objects added to btn after the capture have no design position and are left where they are.
    for (size_t i = 0; i < btn.size() && i < vbtn.size(); ++i) {
        // On a 1920 x 1080 screen ck is 16/9 and k is 4/3, so a design x of 300 becomes 400.
        if (btn[i]) btn[i]->anchoredPosition = {vbtn[i].x * ck / k, vbtn[i].y};
    }
}

void Resizer::Reflect(engine::TypeBuilder<Resizer>& t) {
    t.Field("btn", &Resizer::btn).Field("w", &Resizer::w).Field("h", &Resizer::h).Field("k", &Resizer::k);
    t.Field("vbtn", &Resizer::vbtn)
        .Field("cw", &Resizer::cw)
        .Field("ch", &Resizer::ch)
        .Field("ck", &Resizer::ck);
    t.Method("ResizeGUI", &Resizer::ResizeGUI);
}

QUEN_REGISTER(Resizer, engine::Behaviour);

}  // namespace game
