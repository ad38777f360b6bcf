// A UI image: a sprite by name, tinted, drawn whole or partly filled (bars, cooldown overlays).
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RuntimeSprite.h"

#include <memory>
#include <string>

namespace engine {

enum class ImageType { Simple = 0, Filled = 1 };

/// How a filled image reveals itself as fillAmount grows.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

/// Named UiImage rather than Image: the renderer's pixel buffer is engine::Image.
class UiImage final : public Graphic {
public:
    static void Reflect(TypeBuilder<UiImage>& t);

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0-1.
    void SetFillAmount(float amount);

    /// Sprite name (file stem under assets/sprites/); empty draws a plain rectangle of the colour.
    std::string sprite;
    /// A sprite made at run time (not saved in scenes); when set it is shown instead of `sprite`.
    std::shared_ptr<const RuntimeSprite> runtimeSprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// Radial fills sweep clockwise from their origin; default true.
    bool fillClockwise = true;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
