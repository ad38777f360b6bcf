// Builds flat-shaded low-poly meshes by merging primitives, each placed by a local matrix.
#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <span>

namespace engine {

/// The primitives a procedural model part can be made of. Their `size` (see MeshBuilder::AddShape)
/// is always the extent of the bounding box, centred on the origin.
enum class PrimitiveShape { Box, Sphere, Cylinder, Cone, Capsule };

/// How finely round shapes are cut: faces around the axis and rings from pole to pole.
struct ShapeDetail {
    int segments = 8;
    int rings = 6;
};

/// Collects triangles into one MeshData. Every face gets its own vertices, so lighting is flat; the
/// front of each face points out of its primitive whatever the local matrix (mirrors included).
/// Round shapes are lathed around their local y axis.
class MeshBuilder {
public:
    /// A box with the given full extents.
    void AddBox(const glm::mat4& local, const glm::vec3& size, const glm::vec4& colour);
    /// A UV sphere; `segments` around the axis, `rings` from pole to pole.
    void AddSphere(const glm::mat4& local, float radius, const glm::vec4& colour, int segments = 8,
                   int rings = 6);
    /// A closed cylinder along y, centred on the origin.
    void AddCylinder(const glm::mat4& local, float radius, float height, const glm::vec4& colour,
                     int segments = 8);
    /// A cone along y: base at -height/2, apex at +height/2.
    void AddCone(const glm::mat4& local, float radius, float height, const glm::vec4& colour,
                 int segments = 8);
    /// A capsule along y; `height` is the total height including both caps (at least 2 x radius).
    void AddCapsule(const glm::mat4& local, float radius, float height, const glm::vec4& colour,
                    int segments = 8, int rings = 6);
    /// A one-sided rectangle in the local xz plane facing +y; `size` is (x extent, z extent).
    void AddPlane(const glm::mat4& local, const glm::vec2& size, const glm::vec4& colour);
    /// Any primitive by its bounding extents: box = size; sphere = ellipsoid with these diameters;
    /// cylinder, cone and capsule = diameters size.x and size.z across, size.y tall.
    void AddShape(PrimitiveShape shape, const glm::vec3& size, const glm::mat4& local,
                  const glm::vec4& colour, ShapeDetail detail = {});
    /// One triangle already in mesh space; its front is the side that cross(b - a, c - a) points to.
    /// Degenerate triangles are dropped.
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& colour);

    void Reserve(std::size_t triangles);
    std::size_t TriangleCount() const { return data_.TriangleCount(); }
    const MeshData& Data() const { return data_; }
    /// Hands the collected data over and leaves the builder empty.
    MeshData Take();

private:
    /// Lathes a profile of (radius, y) points from the bottom pole to the top pole around local y;
    /// radii are scaled by (radiusX, radiusZ) so round shapes can be elliptical.
    void AddLathe(const glm::mat4& local, std::span<const glm::vec2> profile, float radiusX, float radiusZ,
                  int segments, const glm::vec4& colour);
    /// Adds a triangle given in local space, wound so that its front faces along `outward`.
    void AddOriented(const glm::mat4& local, glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec3& outward,
                     const glm::vec4& colour);

    MeshData data_;
};

}  // namespace engine
