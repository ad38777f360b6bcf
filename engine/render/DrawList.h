// One frame's 3D draw requests: meshes with their instance matrices and tints.
#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A run of instances of one mesh, in the order they were added.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
    /// Drawn blended after every opaque batch: the mesh or one of the tints has alpha below 1.
    bool translucent = false;
};

/// Filled by the game each frame and handed to Renderer3D. The meshes must stay alive until the frame
/// is rendered. Clear() keeps the storage, so a list reused every frame stops allocating once warm.
class DrawList {
public:
    void Clear();
    /// One copy of `mesh` placed by `model` (model to world), its vertex colours multiplied by `tint`.
    void Add(const Mesh& mesh, const glm::mat4& model, const glm::vec4& tint = glm::vec4(1.0f));
    /// Many copies of one mesh; drawn with one instanced call where the renderer can.
    void AddInstances(const Mesh& mesh, std::span<const InstanceData> instances);

    std::span<const DrawBatch> Batches() const { return batches_; }
    std::span<const InstanceData> Instances() const { return instances_; }
    bool IsEmpty() const { return batches_.empty(); }

private:
    void Append(const Mesh& mesh, std::size_t firstNew, bool translucent);

    std::vector<DrawBatch> batches_;
    std::vector<InstanceData> instances_;
};

}  // namespace engine
