// How much the renderer draws: the graphics quality the settings panel chooses.
#pragma once

namespace engine {

/// The graphics quality of the scene renderer.
struct RenderQuality {
    /// Nothing further from the camera than this is drawn, and fog closes in before it; units.
    float drawDistance = 850.0f;
    /// Soft round shadows on the ground under models that cast them.
    bool shadows = true;
};

}  // namespace engine
