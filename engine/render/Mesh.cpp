// Upload of mesh data into a VAO with an interleaved vertex buffer and a 32-bit index buffer.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Counting starts at 1, which leaves 0 for meshes that were default-constructed or moved from.
std::uint32_t NextMeshId() {
    static std::uint32_t counter = 0;
    return ++counter;
}

// With a buffer bound, GL reads the pointer argument of glVertexAttribPointer as a byte offset
// into that buffer, so this value is never dereferenced.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// Empty data is accepted: the GL objects are still created, the index count is 0 and the bounds
// stay a zero sphere at the origin. A single vertex with alpha below 1 marks the whole mesh as
// translucent.
Mesh::Mesh(const MeshData& data)
    : indexCount_(static_cast<GLsizei>(data.indices.size())),
      translucent_(std::any_of(data.vertices.begin(), data.vertices.end(),
                               [](const Vertex& v) { return v.colour.a < 1.0f; })),
      id_(NextMeshId()) {
    // front() must not be called on an empty vector.
    if (!data.vertices.empty()) {
        glm::vec3 low = data.vertices.front().position;
        glm::vec3 high = low;
        for (const Vertex& v : data.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        // The centre is that of the bounding box, and the radius reaches the farthest vertex from
        // it. The sphere holds every vertex but need not be the smallest possible. Vertices at x =
        // 0 and x = 4 give centre 2 and radius 2.
        boundsCentre_ = (low + high) * 0.5f;
        for (const Vertex& v : data.vertices)
            boundsRadius_ = std::max(boundsRadius_, glm::distance(v.position, boundsCentre_));
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The VAO is bound before the index buffer because it records the element buffer binding. The
    // array buffer binding is not recorded; each glVertexAttribPointer call captures the buffer
    // bound at that moment.
    glBindVertexArray(vao_);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);

    glEnableVertexAttribArray(mesh_attribute::kPosition);
    glVertexAttribPointer(mesh_attribute::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          ByteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(mesh_attribute::kNormal);
    glVertexAttribPointer(mesh_attribute::kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          ByteOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(mesh_attribute::kColour);
    glVertexAttribPointer(mesh_attribute::kColour, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          ByteOffset(offsetof(Vertex, colour)));

    // The instance attributes stay enabled with their step rate; their buffer is attached per draw.
    for (GLuint column = 0; column < 4; ++column) {
        // A divisor of 1 advances the attribute once per instance instead of once per vertex. The
        // four matrix columns occupy locations 3 to 6.
        glEnableVertexAttribArray(mesh_attribute::kInstanceModel + column);
        glVertexAttribDivisor(mesh_attribute::kInstanceModel + column, 1);
    }
    glEnableVertexAttribArray(mesh_attribute::kInstanceColour);
    glVertexAttribDivisor(mesh_attribute::kInstanceColour, 1);

    // Unbinding keeps later element buffer binds elsewhere from changing this VAO.
    glBindVertexArray(0);
}

Mesh::~Mesh() {
    Release();
}

// The handles are zeroed in the source so that its destructor deletes nothing. The bounds are
// simply copied, so a moved-from mesh still reports its old sphere although IsEmpty is true.
Mesh::Mesh(Mesh&& other) noexcept
    : vao_(std::exchange(other.vao_, 0)),
      vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      indexBuffer_(std::exchange(other.indexBuffer_, 0)),
      indexCount_(std::exchange(other.indexCount_, 0)),
      translucent_(std::exchange(other.translucent_, false)),
      id_(std::exchange(other.id_, 0)),
      boundsCentre_(other.boundsCentre_),
      boundsRadius_(other.boundsRadius_) {}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    // Without this check a self-move would delete the buffers it is about to keep. For any other
    // source, Release must run before the handles are overwritten, or the old GL objects would
    // leak.
    if (this != &other) {
        Release();
        vao_ = std::exchange(other.vao_, 0);
        vertexBuffer_ = std::exchange(other.vertexBuffer_, 0);
        indexBuffer_ = std::exchange(other.indexBuffer_, 0);
        indexCount_ = std::exchange(other.indexCount_, 0);
        translucent_ = std::exchange(other.translucent_, false);
        id_ = std::exchange(other.id_, 0);
        boundsCentre_ = other.boundsCentre_;
        boundsRadius_ = other.boundsRadius_;
    }
    return *this;
}

// Leaves the VAO bound for the draw call that follows. The per-vertex attributes keep the pointers
// set in the constructor; only the instance attributes are redirected here.
void Mesh::BindWithInstances(GLuint instanceBuffer, std::size_t firstInstance) const {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Draw calls in GL 3.3 and ES 3.0 take no first-instance argument, so the start goes into the
    // attribute offsets. With InstanceData at 80 bytes, firstInstance 2 gives base 160, matrix
    // column 1 at 176 and the colour at 224.
    const std::size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(mesh_attribute::kInstanceModel + column, 4, GL_FLOAT, GL_FALSE,
                              sizeof(InstanceData),
                              ByteOffset(base + offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(mesh_attribute::kInstanceColour, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          ByteOffset(base + offsetof(InstanceData, colour)));
}

// Zeroing the handles makes a second call do nothing. The index count, id and bounds are not
// reset, so move assignment overwrites them itself.
void Mesh::Release() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    vao_ = vertexBuffer_ = indexBuffer_ = 0;
}

}  // namespace engine
