// Opens the game's own page and the publisher's page of more free games; one per process.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <string>

namespace game {

/// Every scene may carry one: the first created survives scene loads and serves the menu's and the
/// game manager's link buttons; a later copy destroys its own object.
class URLsManager : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void OpenGameURL();
    void OpenFreeGamesURL();

    static void Reflect(engine::TypeBuilder<URLsManager>& t);

    static inline engine::Handle<URLsManager> instance;

    /// The game's own store page.
    std::string gameURL;
    /// The publisher's page of more free games.
    std::string freeGamesURL;
};

}  // namespace game
