// Primitive generators: a box and lathed profiles for the round shapes.
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Below this squared cross-product length a triangle has no usable normal.
constexpr float kDegenerateArea = 1e-14f;

// A point on a quarter circle from the equator (step 0) to the pole (step == steps), as
// (radius factor, height factor).
glm::vec2 ArcPoint(int step, int steps) {
    // `steps` must be at least 1. With 2 steps, step 1 is 45 degrees and gives about (0.707,
    // 0.707).
    const float angle = glm::half_pi<float>() * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

// Profiles are (radius factor, height): radius factors scale the lathe radii, heights are absolute.
std::vector<glm::vec2> SphereProfile(float radiusY, int rings) {
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        // The angle runs from -90 to +90 degrees, bottom pole first. With 6 rings that is 7
        // points, 30 degrees apart.
        const float angle = glm::pi<float>() * (static_cast<float>(i) / static_cast<float>(rings) - 0.5f);
        profile.emplace_back(std::cos(angle), radiusY * std::sin(angle));
    }
    // The cosine of a rounded half pi is not exactly zero. Forcing it makes all points of a pole
    // coincide, so AddTriangle drops the collapsed half of each quad there.
    profile.front().x = 0.0f;
    profile.back().x = 0.0f;
    return profile;
}

std::vector<glm::vec2> CapsuleProfile(float capRadius, float height, int rings) {
    // Each cap gets half the rings, rounded down but at least one, so that ArcPoint never divides
    // by zero.
    const int capSteps = std::max(1, rings / 2);
    // Half the length of the straight side. Radius 0.5 and height 2 give 0.5, so the profile runs
    // from -1 to 1. A height below twice the radius is clamped to 0, and the shape becomes a
    // sphere that keeps its full radius.
    const float halfStraight = std::max(0.0f, height * 0.5f - capRadius);
    std::vector<glm::vec2> profile;
    // Counts down so that the profile starts at the bottom pole. This loop ends on the lower
    // equator and the next starts on the upper one; the band between them is the straight side,
    // which collapses and is dropped when halfStraight is 0.
    for (int i = capSteps; i >= 0; --i) {
        const glm::vec2 p = ArcPoint(i, capSteps);
        profile.emplace_back(p.x, -halfStraight - capRadius * p.y);
    }
    for (int i = 0; i <= capSteps; ++i) {
        const glm::vec2 p = ArcPoint(i, capSteps);
        profile.emplace_back(p.x, halfStraight + capRadius * p.y);
    }
    profile.front().x = 0.0f;
    profile.back().x = 0.0f;
    return profile;
}

}  // namespace

void MeshBuilder::AddBox(const glm::mat4& local, const glm::vec3& size, const glm::vec4& colour) {
    const glm::vec3 h = size * 0.5f;
    // Each face: its outward axis and the two axes spanning it.
    const std::array<glm::vec3, 6> normals = {glm::vec3(1, 0, 0),  glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                              glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1)};
    for (const glm::vec3& n : normals) {
        // `u` has to be perpendicular to the normal: the x faces use y, the other faces use x. The
        // cross product then supplies the remaining axis, and its sign does not matter because the
        // face extends both ways along it.
        const glm::vec3 u = n.x != 0.0f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        const glm::vec3 v = glm::cross(n, u);
        // These products are per component. For size (2, 4, 6) and the +x face, the centre is (1,
        // 0, 0), du is (0, 2, 0) and dv is (0, 0, 3).
        const glm::vec3 centre = n * h;
        const glm::vec3 du = u * h;
        const glm::vec3 dv = v * h;
        AddOriented(local, centre - du - dv, centre + du - dv, centre + du + dv, n, colour);
        AddOriented(local, centre - du - dv, centre + du + dv, centre - du + dv, n, colour);
    }
}

void MeshBuilder::AddSphere(const glm::mat4& local, float radius, const glm::vec4& colour, int segments,
                            int rings) {
    // The profile heights already contain the radius while its x values are factors from 0 to 1,
    // so the radius is passed on for the two horizontal axes only.
    AddLathe(local, SphereProfile(radius, rings), radius, radius, segments, colour);
}

void MeshBuilder::AddCylinder(const glm::mat4& local, float radius, float height, const glm::vec4& colour,
                              int segments) {
    const float h = height * 0.5f;
    // Starting and ending at radius 0 closes the shape: the first band is the bottom disc, the
    // second the wall and the third the top disc.
    const std::array<glm::vec2, 4> profile = {glm::vec2(0, -h), glm::vec2(1, -h), glm::vec2(1, h),
                                              glm::vec2(0, h)};
    AddLathe(local, profile, radius, radius, segments, colour);
}

void MeshBuilder::AddCone(const glm::mat4& local, float radius, float height, const glm::vec4& colour,
                          int segments) {
    const float h = height * 0.5f;
    const std::array<glm::vec2, 3> profile = {glm::vec2(0, -h), glm::vec2(1, -h), glm::vec2(0, h)};
    AddLathe(local, profile, radius, radius, segments, colour);
}

void MeshBuilder::AddCapsule(const glm::mat4& local, float radius, float height, const glm::vec4& colour,
                             int segments, int rings) {
    AddLathe(local, CapsuleProfile(radius, height, rings), radius, radius, segments, colour);
}

void MeshBuilder::AddPlane(const glm::mat4& local, const glm::vec2& size, const glm::vec4& colour) {
    const float hx = size.x * 0.5f;
    const float hz = size.y * 0.5f;
    const glm::vec3 up(0, 1, 0);
    // The corner order need not match the facing. For size (2, 2) the cross product of this
    // triangle is (0, -4, 0), pointing down, and AddOriented swaps two corners to turn it up.
    AddOriented(local, {-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, up, colour);
    AddOriented(local, {-hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}, up, colour);
}

void MeshBuilder::AddShape(PrimitiveShape shape, const glm::vec3& size, const glm::mat4& local,
                           const glm::vec4& colour, ShapeDetail detail) {
    // Round shapes are built at unit diameter and stretched; flat normals come from the stretched
    // triangles, so they stay right. A capsule is stretched by its width along y as well, which keeps
    // its caps round.
    switch (shape) {
        case PrimitiveShape::Box:
            AddBox(local, size, colour);
            return;
        case PrimitiveShape::Sphere:
            AddSphere(glm::scale(local, size), 0.5f, colour, detail.segments, detail.rings);
            return;
        case PrimitiveShape::Cylinder:
            AddCylinder(glm::scale(local, size), 0.5f, 1.0f, colour, detail.segments);
            return;
        case PrimitiveShape::Cone:
            AddCone(glm::scale(local, size), 0.5f, 1.0f, colour, detail.segments);
            return;
        case PrimitiveShape::Capsule: {
            // Stands in for a zero or negative width, because the height is divided by it below.
            const float width = size.x > 0.0f ? size.x : 1.0f;
            // The height is divided by the width because the matrix multiplies it back. Size (2,
            // 6, 2) builds a capsule of radius 0.5 and height 3, which the scale of 2 turns into
            // radius 1 and height 6.
            AddCapsule(glm::scale(local, glm::vec3(width, width, size.z)), 0.5f, size.y / width, colour,
                       detail.segments, detail.rings);
            return;
        }
    }
}

void MeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              const glm::vec4& colour) {
    const glm::vec3 cross = glm::cross(b - a, c - a);
    // This is the squared length of the cross product, not the area itself, which is why the
    // threshold is so small and why the normal is divided by its square root.
    const float area = glm::dot(cross, cross);
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected along
    // with the tiny triangles.
    if (!(area > kDegenerateArea)) return;
    const glm::vec3 normal = cross / std::sqrt(area);
    // Taken before the vertices are added, so the three new indices point at them and earlier
    // triangles are unaffected.
    const auto first = static_cast<std::uint32_t>(data_.vertices.size());
    data_.vertices.push_back({a, normal, colour});
    data_.vertices.push_back({b, normal, colour});
    data_.vertices.push_back({c, normal, colour});
    data_.indices.insert(data_.indices.end(), {first, first + 1, first + 2});
}

// The room is counted on top of what is already collected, three vertices and three indices per
// triangle since none are shared.
void MeshBuilder::Reserve(std::size_t triangles) {
    data_.vertices.reserve(data_.vertices.size() + triangles * 3);
    data_.indices.reserve(data_.indices.size() + triangles * 3);
}

MeshData MeshBuilder::Take() {
    MeshData taken = std::move(data_);
    // A moved-from vector is only guaranteed to be valid, not empty, so the data is replaced
    // explicitly before the builder is used again.
    data_ = MeshData{};
    return taken;
}

void MeshBuilder::AddLathe(const glm::mat4& local, std::span<const glm::vec2> profile, float radiusX,
                           float radiusZ, int segments, const glm::vec4& colour) {
    assert(segments >= 3 && "a lathed shape needs at least three segments");
    assert(profile.size() >= 2 && "a lathe profile needs at least two points");
    // Profile x is a factor for both radii, while y is used as it is. Segment 0 lies on the +x
    // side, and `segments` completes the full turn.
    const auto point = [&](const glm::vec2& p, int segment) {
        const float angle = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
        return glm::vec3(std::cos(angle) * p.x * radiusX, p.y, std::sin(angle) * p.x * radiusZ);
    };
    // Each pair of neighbouring profile points makes one band of quads, two triangles per quad. A
    // sphere of 8 segments and 6 rings tries 96 triangles, and 16 collapse at the poles, leaving
    // 80.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 a = point(profile[i], s);
            const glm::vec3 b = point(profile[i], s + 1);
            const glm::vec3 c = point(profile[i + 1], s + 1);
            const glm::vec3 d = point(profile[i + 1], s);
            // Every lathed shape is convex around its origin, so the face centre points outwards.
            const glm::vec3 outward = a + b + c + d;
            AddOriented(local, a, b, c, outward, colour);
            AddOriented(local, a, c, d, outward, colour);
        }
    }
}

void MeshBuilder::AddOriented(const glm::mat4& local, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                              const glm::vec3& outward, const glm::vec4& colour) {
    // Checked in local space, where `outward` is given. Swapping two corners reverses the normal,
    // so callers may pass corners in either order.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
    // A mirroring matrix turns the winding over along with the shape.
    const bool mirrored = glm::determinant(glm::mat3(local)) < 0.0f;
    const glm::vec3 wa(local * glm::vec4(a, 1.0f));
    const glm::vec3 wb(local * glm::vec4(b, 1.0f));
    const glm::vec3 wc(local * glm::vec4(c, 1.0f));
    // A scale of (-1, 1, 1) has determinant -1 and would leave the face pointing inwards, so the
    // corners are swapped once more. AddTriangle computes the normal from the transformed points,
    // so no separate normal matrix is needed.
    if (mirrored) {
        AddTriangle(wa, wc, wb, colour);
    } else {
        AddTriangle(wa, wb, wc, colour);
    }
}

}  // namespace engine
