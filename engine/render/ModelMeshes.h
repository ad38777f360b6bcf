// The uploaded meshes of a procedural model, one per part, and how a posed copy joins a draw list.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelDefinition.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace engine {

/// A part's shape in the part's own frame: its primitive at `size`, moved by `centre`, in its colour.
MeshData BuildPartMesh(const ModelPart& part);

/// One mesh per part of a model, shared by every object that shows it; since the draw list groups by
/// mesh, a herd of the same model costs one draw call per part. Needs a current GL context.
class ModelMeshes {
  public:
    explicit ModelMeshes(const ModelDefinition& model);

    /// Adds one posed copy: part i is drawn at object * partMatrices[i] (ModelPose's output).
    void AddTo(DrawList& list, std::span<const glm::mat4> partMatrices, const glm::mat4& object,
               const glm::vec4& tint = glm::vec4(1.0f)) const;

    std::span<const Mesh> Parts() const { return parts_; }

  private:
    std::vector<Mesh> parts_;
};

}  // namespace engine
