// The scene's sky, fog and sunlight, as a component a scene file sets.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/render/Renderer3D.h"

namespace engine {

/// The first enabled one in the scene sets the look of the 3D frame; without one the renderer's
/// defaults apply (a clear blue day). Colours are RGB 0-1 ("#rrggbb" in files; alpha is ignored).
class SkySettings final : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<SkySettings>& t);

    /// The environment these settings describe; fog never reaches beyond `drawDistance`, so that what
    /// is culled has faded out first.
    SceneEnvironment Environment(float drawDistance) const;

    /// Colour straight up.
    Color skyTop{0.30f, 0.52f, 0.86f, 1.0f};
    /// Colour at the horizon; also the fog's colour unless `fogColor` is set.
    Color skyHorizon{0.76f, 0.85f, 0.95f, 1.0f};
    /// Below 1 the top colour comes in quickly over the elevation; 1 blends linearly. Default 0.6.
    float skyCurve = 0.6f;
    /// Distance fog on or off. Default on.
    bool fog = true;
    /// Fog colour; alpha 0 (the default) fades each face into the sky behind it instead.
    Color fogColor{0.0f};
    /// Distances from the camera where fog starts and where it hides everything, units.
    float fogStart = 150.0f;
    float fogEnd = 900.0f;
    /// The way sunlight travels (from the sun down to the ground); need not be unit length.
    Vector3 sunDirection{0.35f, -1.0f, 0.45f};
    Color sunColor{1.0f, 0.95f, 0.84f, 1.0f};
    /// Multiplies the sun's colour. Default 0.85.
    float sunIntensity = 0.85f;
    /// Light that every face gets whatever its direction: a bright, slightly blue sky.
    Color ambient{0.47f, 0.48f, 0.54f, 1.0f};
};

/// The look without a SkySettings component, limited to the draw distance like SkySettings::Environment.
SceneEnvironment DefaultEnvironment(float drawDistance);

}  // namespace engine
