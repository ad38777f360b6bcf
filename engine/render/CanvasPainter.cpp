// Translation of UI draw items (bottom-left pixels, y up) into UI renderer quads (top-left, y down).
#include "engine/render/CanvasPainter.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Pointer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine {
namespace {

// How controls look in each state, multiplying their graphics' colour.
constexpr glm::vec4 kPressedLook{0.75f, 0.75f, 0.75f, 1.0f};
constexpr glm::vec4 kDisabledLook{0.62f, 0.62f, 0.62f, 0.55f};
constexpr glm::vec4 kDisabledLabelLook{0.8f, 0.8f, 0.8f, 0.55f};
constexpr glm::vec4 kPressedLabelLook{0.88f, 0.88f, 0.88f, 1.0f};
/// Touch ids that the windowed app gives fingers start at 1; scripts may use others.
constexpr int kHighestTouchId = 16;

/// A rectangle on screen in the UI renderer's terms.
struct ScreenRect {
    UiRect rect;
    float rotation = 0.0f;
    bool mirrored = false;
};

ScreenRect PlaceOnScreen(const RectLayout& layout, float screenHeight) {
    const glm::vec2 origin = layout.ToScreen(layout.rectMin);
    const glm::vec2 axisX = layout.ToScreen(layout.rectMin + glm::vec2(layout.size.x, 0.0f)) - origin;
    const glm::vec2 axisY = layout.ToScreen(layout.rectMin + glm::vec2(0.0f, layout.size.y)) - origin;
    glm::vec2 centre = layout.ToScreen(layout.rectMin + layout.size * 0.5f);
    centre.y = screenHeight - centre.y;
    const glm::vec2 size(glm::length(axisX), glm::length(axisY));
    ScreenRect placed;
    placed.rect = {centre - size * 0.5f, size};
    placed.rotation = glm::degrees(std::atan2(axisX.y, axisX.x));
    placed.mirrored = axisX.x * axisY.y - axisX.y * axisY.x < 0.0f;
    return placed;
}

FillSettings FillOf(const UiImage& image) {
    FillSettings fill;
    fill.amount = image.fillAmount();
    fill.clockwise = image.fillClockwise;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            fill.method = FillMode::Horizontal;
            fill.origin = image.fillOrigin == 1 ? FillOrigin::Right : FillOrigin::Left;
            break;
        case FillMethod::Vertical:
            fill.method = FillMode::Vertical;
            fill.origin = image.fillOrigin == 1 ? FillOrigin::Top : FillOrigin::Bottom;
            break;
        case FillMethod::Radial360:
            fill.method = FillMode::Radial360;
            fill.origin = static_cast<FillOrigin>(std::clamp(image.fillOrigin, 0, 3));
            break;
    }
    return fill;
}

/// The texture area of a run-time sprite's rectangle. The rectangle counts rows from the texture's
/// bottom and the renderer from its top; a mirrored placement swaps the rows as for named sprites.
glm::vec4 RectUv(const RuntimeSprite& sprite, bool mirrored) {
    const glm::vec2 size(static_cast<float>(sprite.texture->width),
                         static_cast<float>(sprite.texture->height));
    const glm::vec2 low = glm::vec2(sprite.rectPosition) / size;
    const glm::vec2 high = glm::vec2(sprite.rectPosition + sprite.rectSize) / size;
    const float top = 1.0f - high.y;
    const float bottom = 1.0f - low.y;
    return mirrored ? glm::vec4(low.x, bottom, high.x, top) : glm::vec4(low.x, top, high.x, bottom);
}

// Eight neighbours around a glyph, the diagonals shortened to keep the outline round.
constexpr std::array<glm::vec2, 8> kOutlineDirections{{{1.0f, 0.0f},
                                                       {-1.0f, 0.0f},
                                                       {0.0f, 1.0f},
                                                       {0.0f, -1.0f},
                                                       {0.7f, 0.7f},
                                                       {-0.7f, 0.7f},
                                                       {0.7f, -0.7f},
                                                       {-0.7f, -0.7f}}};

TextStyle StyleOf(const UiText& text, float pixelScale) {
    const int anchor = std::clamp(static_cast<int>(text.alignment), 0, 8);
    TextStyle style;
    style.pixelSize = static_cast<float>(text.fontSize) * pixelScale;
    style.align = static_cast<TextAlign>(anchor % 3);
    style.verticalAlign = static_cast<TextVerticalAlign>(anchor / 3);
    style.wrap = true;
    return style;
}

/// The largest whole pixel size, down to half of `style`'s, at which `text` fits `rect`'s height.
float FittedPixelSize(Font& font, const std::string& text, const UiRect& rect, TextStyle style) {
    const float smallest = std::floor(style.pixelSize * 0.5f);
    while (style.pixelSize > smallest && MeasureText(font, text, style, rect.size.x).y > rect.size.y) {
        style.pixelSize = std::floor(style.pixelSize - 1.0f);
    }
    return style.pixelSize;
}

}  // namespace

void CanvasPainter::Paint(const UiSystem& system, UiRenderer& ui, int screenHeight) {
    FindPressed(system);
    items_.clear();
    system.SortedCanvases(canvases_);
    for (const Canvas* canvas : canvases_) system.CollectGraphics(*canvas, items_);
    const auto height = static_cast<float>(screenHeight);
    for (const UiDrawItem& item : items_) {
        const glm::vec4 colour = item.graphic->color * Look(item.graphic->object());
        if (colour.a <= 0.0f) continue;
        if (item.image) PaintImage(item, colour, ui, height);
        if (item.text) PaintText(item, colour, ui, height);
    }
}

void CanvasPainter::FindPressed(const UiSystem& system) {
    pressedCount_ = 0;
    const auto note = [&](int pointerId) {
        const PointerEventData* pointer = system.pointer(pointerId);
        if (!pointer || pressedCount_ == pressed_.size()) return;
        if (const Object* held = pointer->pointerPress.get()) pressed_[pressedCount_++] = held;
    };
    for (int id = kMousePointerId; id <= kHighestTouchId; ++id) note(id);
    note(kClickButtonPointerId);
}

glm::vec4 CanvasPainter::Look(const Object& object) const {
    const auto held = [&](const Object& o) {
        return std::find(pressed_.begin(), pressed_.begin() + static_cast<std::ptrdiff_t>(pressedCount_),
                         &o) != pressed_.begin() + static_cast<std::ptrdiff_t>(pressedCount_);
    };
    if (const Selectable* control = FindComponent<Selectable>(object)) {
        if (!control->IsInteractable()) return kDisabledLook;
        return held(object) ? kPressedLook : glm::vec4(1.0f);
    }
    // A label or icon on a control follows the control's state.
    const Transform* parent = object.transform().parent();
    if (!parent) return glm::vec4(1.0f);
    if (const Selectable* control = FindComponent<Selectable>(parent->object())) {
        if (!control->IsInteractable()) return kDisabledLabelLook;
        if (held(parent->object())) return kPressedLabelLook;
    }
    return glm::vec4(1.0f);
}

void CanvasPainter::PaintImage(const UiDrawItem& item, const glm::vec4& colour, UiRenderer& ui,
                               float screenHeight) {
    const UiImage& image = *item.image;
    const ScreenRect placed = PlaceOnScreen(item.layout, screenHeight);
    if (placed.rect.size.x < 0.5f || placed.rect.size.y < 0.5f) return;
    UiQuad quad;
    quad.rect = placed.rect;
    quad.colour = colour;
    quad.rotation = placed.rotation;
    if (placed.mirrored) quad.uv = {0.0f, 1.0f, 1.0f, 0.0f};
    float border = 0.0f;
    if (const RuntimeSprite* made = image.runtimeSprite.get();
        made && made->texture && made->texture->width > 0 && made->texture->height > 0) {
        quad.texture = &sprites_.Get(*made);
        quad.uv = RectUv(*made, placed.mirrored);
    } else if (!image.sprite.empty()) {
        quad.texture = &sprites_.Get(image.sprite);
        border = sprites_.SliceBorder(image.sprite);
    }
    if (image.imageType == ImageType::Filled) {
        ui.DrawFilled(quad, FillOf(image));
    } else if (border > 0.0f) {
        // Corners about a third of their texel size at the reference resolution, growing with the canvas.
        ui.DrawSliced(quad, glm::vec4(border), 0.35f * item.layout.pixelScale().y);
    } else {
        ui.DrawQuad(quad);
    }
}

void CanvasPainter::PaintText(const UiDrawItem& item, const glm::vec4& colour, UiRenderer& ui,
                              float screenHeight) {
    const UiText& text = *item.text;
    if (!font_ || text.text.empty()) return;
    const ScreenRect placed = PlaceOnScreen(item.layout, screenHeight);
    TextStyle style = StyleOf(text, item.layout.pixelScale().y);
    if (text.bestFit) style.pixelSize = FittedPixelSize(*font_, text.text, placed.rect, style);
    if (style.pixelSize < 3.0f) return;
    // Light text gets a dark outline, so that it reads on bright bars and sky as well as on dark
    // panels; dark text sits on light panels and needs none.
    if (glm::dot(glm::vec3(colour), glm::vec3(0.3f, 0.59f, 0.11f)) > 0.4f) {
        const float width = std::max(1.0f, style.pixelSize / 16.0f);
        const glm::vec4 outline(0.0f, 0.0f, 0.0f, 0.7f * colour.a);
        for (const glm::vec2 direction : kOutlineDirections) {
            UiRect around = placed.rect;
            around.position += direction * width;
            ui.DrawText(font_, text.text, around, style, outline);
        }
    }
    ui.DrawText(font_, text.text, placed.rect, style, colour);
}

}  // namespace engine
