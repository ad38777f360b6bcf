// The relay on a wizard's animated model: the cast animation's event reaches the wizard through it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

namespace game {

class Wizard;

/// Sits next to the wizard's animator, which calls its `AE_Attack` from the cast clip.
class WizardAnimEvents : public engine::Behaviour {
public:
    /// Calls Attack() on `obj`.
    void AE_Attack();

    static void Reflect(engine::TypeBuilder<WizardAnimEvents>& t);

    /// The wizard to forward to.
    engine::Handle<Wizard> obj;
};

}  // namespace game
