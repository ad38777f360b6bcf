// Shared unit meshes: the primitive shapes, the water quad and the ground shadow disc.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

#include <array>

namespace engine {

/// Built once per renderer. The shapes are white with a 1 x 1 x 1 bounding box centred on the origin,
/// so an instance matrix sizes them and a tint colours them. Needs a current GL context.
class PrimitiveMeshes {
public:
    PrimitiveMeshes();

    const Mesh& Shape(PrimitiveShape shape) const { return shapes_[static_cast<std::size_t>(shape)]; }
    /// A 1 x 1 square in the xz plane facing up.
    const Mesh& Quad() const { return quad_; }
    /// A round shadow of diameter 1 in the xz plane facing up: black, darkest in the middle and fading
    /// out towards the rim.
    const Mesh& ShadowDisc() const { return shadow_; }

private:
    std::array<Mesh, 5> shapes_;
    Mesh quad_;
    Mesh shadow_;
};

/// The shadow disc's triangles (see PrimitiveMeshes::ShadowDisc).
MeshData BuildShadowDisc(int segments = 16);

}  // namespace engine
