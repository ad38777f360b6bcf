// Plane extraction from the rows of the view-projection matrix (Gribb and Hartmann's method).
#include "engine/render/Frustum.h"

namespace engine {

// Turns the matrix into six inward-facing planes, which both tests scan, rejecting a shape once it
// lies wholly behind one of them.
Frustum::Frustum(const glm::mat4& m) {
    // glm indexes column first, so a row is gathered across the four columns.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // Clip space keeps -w <= x <= w, so row3 + row0 and row3 - row0 are both non-negative inside;
    // likewise y and z.
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    // Unit normals make the dot product a true distance, which SphereVisible compares with the
    // radius.
    for (glm::vec4& plane : planes_) plane /= glm::length(glm::vec3(plane));
}

bool Frustum::SphereVisible(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& plane : planes_) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}

bool Frustum::BoxVisible(const glm::vec3& min, const glm::vec3& max) const {
    for (const glm::vec4& plane : planes_) {
        // The corner furthest along the plane's normal decides.
        const glm::vec3 corner(plane.x >= 0.0f ? max.x : min.x, plane.y >= 0.0f ? max.y : min.y,
                               plane.z >= 0.0f ? max.z : min.z);
        if (glm::dot(glm::vec3(plane), corner) + plane.w < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
