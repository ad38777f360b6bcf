// Construction of the shared unit meshes.
#include "engine/render/PrimitiveMeshes.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {

MeshData BuildShadowDisc(int segments) {
    // Three rings from the centre out; the alpha of each ring fades to nothing at the rim. The colour
    // is per face, so the fade shows in steps, which suits the flat-shaded look.
    constexpr std::array<float, 4> kRadius{0.0f, 0.26f, 0.4f, 0.5f};
    constexpr std::array<float, 3> kAlpha{0.55f, 0.35f, 0.14f};
    MeshBuilder builder;
    const auto at = [&](int i, float r) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec3(r * std::sin(a), 0.0f, r * std::cos(a));
    };
    for (int i = 0; i < segments; ++i) {
        for (std::size_t ring = 0; ring < kAlpha.size(); ++ring) {
            const glm::vec4 colour(0.0f, 0.0f, 0.0f, kAlpha[ring]);
            const glm::vec3 a0 = at(i, kRadius[ring]), a1 = at(i + 1, kRadius[ring]);
            const glm::vec3 b0 = at(i, kRadius[ring + 1]), b1 = at(i + 1, kRadius[ring + 1]);
            // Wound to face up: from +z turning towards +x.
            builder.AddTriangle(a0, b0, b1, colour);
            if (ring > 0) builder.AddTriangle(a0, b1, a1, colour);
        }
    }
    return builder.Take();
}

PrimitiveMeshes::PrimitiveMeshes() {
    constexpr std::array<PrimitiveShape, 5> kShapes{PrimitiveShape::Box, PrimitiveShape::Sphere,
                                                    PrimitiveShape::Cylinder, PrimitiveShape::Cone,
                                                    PrimitiveShape::Capsule};
    for (const PrimitiveShape shape : kShapes) {
        MeshBuilder builder;
        builder.AddShape(shape, glm::vec3(1.0f), glm::mat4(1.0f), glm::vec4(1.0f));
        shapes_[static_cast<std::size_t>(shape)] = Mesh(builder.Data());
    }
    MeshBuilder quad;
    quad.AddPlane(glm::mat4(1.0f), glm::vec2(1.0f), glm::vec4(1.0f));
    quad_ = Mesh(quad.Data());
    shadow_ = Mesh(BuildShadowDisc());
}

}  // namespace engine
