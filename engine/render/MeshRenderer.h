// Draws its object as a procedural model (posed by the object's clips) or as a single primitive.
#pragma once

#include "engine/anim/PlayingClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/render/MeshBuilder.h"

#include <string>
#include <vector>

namespace engine {

class Animation;
class Animator;

/// The visible form of an object. With a model it draws assets/models/`model`.json, posed every frame
/// from the clips that the object's clip player (Animation) or animator plays — the one on this object,
/// else the nearest one above it. Without a model it draws one primitive. Placed by the object's
/// transform (scale included). Drawn by the scene renderer while active and enabled.
class MeshRenderer final : public Behaviour {
public:
    MeshRenderer() = default;
    /// Copies the configuration; the copy finds its own clip player.
    MeshRenderer(const MeshRenderer& other);

    void OnEnable() override;
    void OnDisable() override;

    /// The model stem in use: `model`, else the clip player's model; empty draws the primitive.
    const std::string& ModelName();
    /// Appends the clips that pose the model now (nothing when no clip player or animator is found).
    void AppendPlaying(std::vector<PlayingClip>& out);

    static void Reflect(TypeBuilder<MeshRenderer>& t);

    /// Stem of a model file under assets/models/, e.g. "Fox"; empty takes the clip player's model.
    std::string model;
    /// Drawn when there is no model. Default Box.
    PrimitiveShape primitive = PrimitiveShape::Box;
    /// Bounding extents of the primitive, units (see MeshBuilder::AddShape). Default 1 x 1 x 1.
    Vector3 size{1};
    /// Offset of the primitive's centre from the object's origin, in the object's frame, units. A bar
    /// that scales from its left end puts its centre half a length to the right.
    Vector3 centre{0};
    /// Multiplies the model's colours, or is the primitive's colour; alpha below 1 draws it see-through.
    Color color{1};
    /// Whether a soft round shadow lies on the ground below it while shadows are on. Default true.
    bool castShadow = true;

private:
    void FindClipSource();

    // Runtime, found on first use and never copied.
    bool searched_ = false;
    Handle<Animation> animation_;
    Handle<Animator> animator_;
};

}  // namespace engine
