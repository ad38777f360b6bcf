// A UI text: a string drawn in its rectangle with a size, colour and alignment (no layout engine).
#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

/// Where the text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

class UiText final : public Graphic {
public:
    static void Reflect(TypeBuilder<UiText>& t);

    /// May hold line breaks ("\n").
    std::string text;
    /// Canvas units (the renderer multiplies by the canvas scale); default 14.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Shrinks the font, down to half its size, while the wrapped lines are taller than the rect: a
    /// text that changes at run time (a mission's title) then stays inside its box.
    bool bestFit = false;
};

}  // namespace engine
