// Shows or hides its own object from a UI button binding (the pause screen, the menu window).
#pragma once

#include "engine/core/Reflect.h"

namespace game {

/// Scene buttons can only call registered component methods; this gives them the object's SetActive.
/// It works on an inactive object too, which is how a hidden screen gets shown.
class ActiveSwitch : public engine::Behaviour {
public:
    void Show();
    void Hide();

    static void Reflect(engine::TypeBuilder<ActiveSwitch>& t);
};

}  // namespace game
