// A skin button of the upgrade window: buys a look for the owl, or puts an owned one on again.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
class UiText;
}  // namespace engine

namespace game {

class GameManager;

/// On a button with an image. Ownership lives only as long as the button: a skin bought in one level
/// must be bought again after the scene reloads. The purchase saves nothing; the lower gold reaches
/// the store with the next save of progress. All arrays have one entry per skin, indexed by `id`.
class viewBuy : public engine::Behaviour {
public:
    /// Puts the skin's picture on the button.
    void Start() override;

    /// Selects skin `id` if it is owned, else buys it when the gold covers its price.
    void buyTexture();

    static void Reflect(engine::TypeBuilder<viewBuy>& t);

    /// Button pictures (sprite names), one per skin.
    std::vector<std::string> spArray;
    /// The skins: each a colour that multiplies the owl model's own colours (white is its own look).
    std::vector<engine::Color> textureArray;
    /// The owl's model, which wears the skin.
    engine::Handle<engine::MeshRenderer> horseView;
    /// Gold price of each skin.
    std::vector<int32_t> textureCount;
    /// Which skins are owned, in memory only (1 owned).
    std::vector<int32_t> bought;
    /// The skin this button stands for.
    int32_t id = 0;
    engine::Handle<GameManager> gm;
    /// Shows the price, or "OWNED"; optional.
    engine::Handle<engine::UiText> label;

private:
    bool Valid() const;
    void Wear();
    void ShowLabel();
};

}  // namespace game
