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
    /// Camera height (world y) above which the fog thins, units. Default 30.
    float fogBaseHeight = 30.0f;
    /// Each this many units of camera height above fogBaseHeight stretch the fog's distances once more,
    /// so the land can be seen from high up; what lies at fogEnd stays hidden. 0: fog never thins.
    /// Default 120.
    float fogThinningHeight = 120.0f;
    /// The way sunlight travels (from the sun down to the ground); need not be unit length.
    Vector3 sunDirection{0.35f, -1.0f, 0.45f};
    Color sunColor{1.0f, 0.95f, 0.84f, 1.0f};
    /// Multiplies the sun's colour. Default 0.85.
    float sunIntensity = 0.85f;
    /// Angular radius of the sun's disc in the sky, degrees; 0 draws no disc. Default 1.8.
    float sunSize = 1.8f;
    /// Share of the sky under cloud, 0-1; 0 (the default) is a clear sky.
    float cloudCover = 0.0f;
    Color cloudColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Drift of the clouds across the sky, cloud layer widths per second (x, z). Default (0.012, 0.005).
    Vector2 cloudWind{0.012f, 0.005f};
    /// Light that every face gets whatever its direction: a bright, slightly blue sky.
    Color ambient{0.47f, 0.48f, 0.54f, 1.0f};
};

/// The look without a SkySettings component, limited to the draw distance like SkySettings::Environment.
SceneEnvironment DefaultEnvironment(float drawDistance);

}  // namespace engine
