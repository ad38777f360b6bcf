// Draws the world's UI canvases with the UI renderer: images, fills, slices, texts and control looks.
#pragma once

#include "engine/render/Font.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiDrawItem.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

class Object;
class UiSystem;

/// Canvases in sorting order, each tree parents first. Images show their sprite (nine-sliced when the
/// sprite has a border, filled when their type says so) tinted by their colour; texts are set in their
/// rectangle with a faint drop shadow so they read over the landscape. A control (button, slider)
/// looks pressed while a pointer holds it and greyed out while it is not interactable; labels on it
/// fade with it. Keeps its buffers, so painting a settled UI does not allocate.
class CanvasPainter {
public:
    /// `font` may be null (no font installed): texts are then skipped.
    CanvasPainter(SpriteLibrary& sprites, Font* font) : sprites_(sprites), font_(font) {}

    /// Queues every visible graphic into `ui`, which must be between Begin and End, on a screen of
    /// `screenHeight` pixels.
    void Paint(const UiSystem& system, UiRenderer& ui, int screenHeight);

private:
    void FindPressed(const UiSystem& system);
    glm::vec4 Look(const Object& object) const;
    void PaintImage(const UiDrawItem& item, const glm::vec4& colour, UiRenderer& ui, float screenHeight);
    void PaintText(const UiDrawItem& item, const glm::vec4& colour, UiRenderer& ui, float screenHeight);

    SpriteLibrary& sprites_;
    Font* font_;
    std::vector<UiDrawItem> items_;
    std::vector<const Canvas*> canvases_;
    /// Objects held down by a pointer this frame.
    std::array<const Object*, 24> pressed_{};
    std::size_t pressedCount_ = 0;
};

}  // namespace engine
