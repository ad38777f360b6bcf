// MeshBuilder: closed, outward-facing, flat-shaded primitives of the requested extents.
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// Judges built meshes by what can be measured on them instead of by lists of expected vertices.
// BoundsOf yields the extents, SignedVolume tells whether the surface is closed and faces out, and
// ExpectFlatShaded ties the normals to the winding. The tests add shapes to a MeshBuilder, and
// most then call Take, which hands over the mesh and empties the builder, so counts wanted from
// the builder itself must be read before that.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
};

Bounds BoundsOf(const MeshData& mesh) {
    // The box starts inverted, so the first vertex sets both corners. A mesh without vertices
    // returns it still inverted.
    Bounds b;
    for (const Vertex& v : mesh.vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

// By the divergence theorem this is the enclosed volume of a closed mesh whose faces point out; it
// comes out negative for inward faces and wrong for holes.
float SignedVolume(const MeshData& mesh) {
    double volume = 0.0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::dvec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::dvec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::dvec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // One sixth of the triple product is the signed volume of the tetrahedron from the origin
        // to this triangle. Over a closed mesh the parts outside the solid cancel, so the origin
        // need not lie inside it.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

// Every triangle has its own three vertices, all carrying the face's unit normal in winding order.
void ExpectFlatShaded(const MeshData& mesh, const char* what) {
    // A failed ASSERT leaves only this helper, and the calling test carries on with its own
    // checks.
    ASSERT_EQ(mesh.vertices.size(), mesh.indices.size()) << what;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The winding alone gives this direction. A triangle without area would make it NaN, and
        // the comparison below would then fail.
        const glm::vec3 face = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        for (const Vertex* v : {&a, &b, &c}) {
            EXPECT_NEAR(glm::length(v->normal), 1.0f, 1e-4f) << what;
            EXPECT_GT(glm::dot(v->normal, face), 0.9999f) << what;
        }
    }
}

TEST(MeshBuilderTest, ShapesFillTheirExtentsAndEncloseTheirVolumeFacingOut) {
    struct Case {
        const char* name;
        PrimitiveShape shape;
        glm::vec3 size;
        float exactVolume;
        // Flat facets cut inside a curved surface, so a round shape holds less than its exact
        // volume. This is the smallest share accepted, and 1 for the box, which has no curves to
        // lose.
        float minimumFraction;
    };
    const float pi = glm::pi<float>();
    // Sizes are full widths, not radii. The capsule is 1 wide and 3 high, so its radius is 0.5,
    // its straight part 2 high, and its two ends make one sphere of volume pi / 6.
    const Case cases[] = {
        {"box", PrimitiveShape::Box, {1.0f, 2.0f, 3.0f}, 6.0f, 1.0f},
        {"ellipsoid", PrimitiveShape::Sphere, {2.0f, 1.0f, 3.0f}, pi / 6.0f * 6.0f, 0.6f},
        {"cylinder", PrimitiveShape::Cylinder, {2.0f, 3.0f, 2.0f}, pi * 3.0f, 0.85f},
        {"cone", PrimitiveShape::Cone, {2.0f, 3.0f, 2.0f}, pi, 0.85f},
        {"capsule", PrimitiveShape::Capsule, {1.0f, 3.0f, 1.0f}, pi * 0.25f * 2.0f + pi / 6.0f, 0.8f},
    };
    for (const Case& c : cases) {
        MeshBuilder builder;
        builder.AddShape(c.shape, c.size, glm::mat4(1.0f), glm::vec4(1.0f));
        const MeshData mesh = builder.Take();
        ExpectFlatShaded(mesh, c.name);
        const Bounds bounds = BoundsOf(mesh);
        // Lathed shapes reach their full width along x; along z only where a segment lands on it.
        EXPECT_NEAR(bounds.max.x - bounds.min.x, c.size.x, 1e-4f) << c.name;
        EXPECT_NEAR(bounds.max.y - bounds.min.y, c.size.y, 1e-4f) << c.name;
        EXPECT_NEAR(bounds.max.z - bounds.min.z, c.size.z, 1e-4f) << c.name;
        const float volume = SignedVolume(mesh);
        EXPECT_LE(volume, c.exactVolume * 1.0001f) << c.name;
        EXPECT_GE(volume, c.exactVolume * c.minimumFraction) << c.name;
    }
}

TEST(MeshBuilderTest, LocalMatrixPlacesTheShapeAndMirroringKeepsFacesOutward) {
    MeshBuilder builder;
    // The mirroring applies first and the move second. A negative scale on one axis reverses the
    // winding, so the builder has to turn the triangles back, or the volume below would come out
    // as -8.
    const glm::mat4 mirrored = glm::translate(glm::mat4(1.0f), glm::vec3(5.0f, 0.0f, 0.0f)) *
                               glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
    builder.AddBox(mirrored, glm::vec3(2.0f), glm::vec4(1.0f));
    const MeshData mesh = builder.Take();
    ExpectFlatShaded(mesh, "mirrored box");
    EXPECT_NEAR(SignedVolume(mesh), 8.0f, 1e-4f);
    // The box is centred on its own origin, so it spans -1 to 1 in x before the move by 5 and 4 to
    // 6 after it.
    EXPECT_EQ(BoundsOf(mesh).min, glm::vec3(4.0f, -1.0f, -1.0f));
}

TEST(MeshBuilderTest, MergedShapesKeepTheirColoursAndCounts) {
    MeshBuilder builder;
    builder.AddBox(glm::mat4(1.0f), glm::vec3(1.0f), {1, 0, 0, 1});
    builder.AddCylinder(glm::mat4(1.0f), 0.5f, 1.0f, {0, 1, 0, 1}, 6);
    builder.AddCone(glm::mat4(1.0f), 0.5f, 1.0f, {0, 0, 1, 1}, 5);
    builder.AddPlane(glm::mat4(1.0f), {1.0f, 1.0f}, {1, 1, 1, 1});
    const MeshData mesh = builder.Take();
    // Box 12; cylinder 6 sides x 2 + 2 caps x 6; cone 5 sides + 5 base; plane 2.
    EXPECT_EQ(mesh.TriangleCount(), 12u + 24u + 10u + 2u);
    EXPECT_EQ(mesh.vertices.front().colour, glm::vec4(1, 0, 0, 1));
    // Shapes are stored in the order they were added, three vertices to a triangle. The box takes
    // 12 x 3 = 36 and the cylinder 24 x 3 = 72, so index 108 is the cone's first vertex.
    EXPECT_EQ(mesh.vertices[36 + 72].colour, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(mesh.vertices.back().normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(builder.TriangleCount(), 0u) << "Take leaves the builder empty";
}

TEST(MeshBuilderTest, DegenerateTrianglesAreDropped) {
    MeshBuilder builder;
    // The three points lie on one line, so the triangle has no area and no normal could be worked
    // out for it.
    builder.AddTriangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, glm::vec4(1.0f));
    builder.AddBox(glm::mat4(1.0f), glm::vec3(1.0f, 0.0f, 1.0f), glm::vec4(1.0f));
    EXPECT_EQ(builder.TriangleCount(), 4u) << "a flat box keeps only its top and bottom";
}

}  // namespace
}  // namespace engine
