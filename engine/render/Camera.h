// The viewpoint of a 3D frame: where it is, where it looks and how wide it sees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// A perspective camera in the engine's left-handed world (x right, y up, z forward). With the
/// identity rotation it looks along +z with +y up.
struct Camera {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    /// Distances of the clipping planes in units; 0 < nearPlane < farPlane.
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;

    glm::vec3 Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 Up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
    /// World to view space.
    glm::mat4 View() const;
    /// View to clip space (OpenGL depth range) for a viewport of width / height `aspect`.
    glm::mat4 Projection(float aspect) const;
};

}  // namespace engine
