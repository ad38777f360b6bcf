// Triangle meshes: the CPU-side vertex data and its uploaded GL buffers.
#pragma once

#include "engine/render/Gl.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// One corner of a flat-shaded triangle: faces do not share vertices, so the normal is the face's.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// Linear RGBA in 0-1; alpha below 1 makes the mesh translucent.
    glm::vec4 colour{1.0f};
};

/// Vertices and triangle indices (three per triangle) before upload.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

/// What every drawn copy of a mesh carries: its model-to-world matrix and a tint that multiplies the
/// vertex colours.
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};
};

/// Vertex attribute locations shared by the mesh layout and the scene shader.
namespace mesh_attribute {
inline constexpr GLuint kPosition = 0;
inline constexpr GLuint kNormal = 1;
inline constexpr GLuint kColour = 2;
/// The instance matrix takes four consecutive locations, one per column.
inline constexpr GLuint kInstanceModel = 3;
inline constexpr GLuint kInstanceColour = 7;
}  // namespace mesh_attribute

/// A mesh in GL buffers (VAO, vertex and index buffer). Move-only; needs a current GL context.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(const MeshData& data);
    ~Mesh();
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Binds the VAO and points the per-instance attributes at `instanceBuffer`, starting at
    /// `firstInstance` (an index into an array of InstanceData).
    void BindWithInstances(GLuint instanceBuffer, std::size_t firstInstance) const;

    bool IsEmpty() const { return indexCount_ == 0; }
    GLsizei IndexCount() const { return indexCount_; }
    std::size_t TriangleCount() const { return static_cast<std::size_t>(indexCount_) / 3; }
    /// Whether any vertex is partly transparent; such meshes are drawn after the opaque ones.
    bool IsTranslucent() const { return translucent_; }
    /// Unique per upload and stable for the mesh's life; orders draws so that equal meshes batch.
    std::uint32_t Id() const { return id_; }
    /// A sphere round every vertex, in the mesh's own space: how far a copy reaches from where it is.
    const glm::vec3& BoundsCentre() const { return boundsCentre_; }
    float BoundsRadius() const { return boundsRadius_; }

private:
    void Release();

    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
    bool translucent_ = false;
    std::uint32_t id_ = 0;
    glm::vec3 boundsCentre_{0.0f};
    float boundsRadius_ = 0.0f;
};

}  // namespace engine
