// The six planes of a view volume, for culling spheres and boxes before they reach the draw list.
#pragma once

#include <glm/glm.hpp>

#include <array>

namespace engine {

/// Planes with normals pointing into the volume, taken from a view-projection matrix (OpenGL clip
/// space). Tests are conservative: a shape near a corner may pass although it lies just outside.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    bool SphereVisible(const glm::vec3& centre, float radius) const;
    bool BoxVisible(const glm::vec3& min, const glm::vec3& max) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace engine
