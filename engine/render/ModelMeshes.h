// The uploaded meshes of a procedural model and how a posed copy joins a draw list.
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

/// Parts that move together, merged into one mesh in the frame of the part whose pose moves them.
struct ModelPartGroup {
    /// The part whose matrix places the mesh, or -1 for parts that never move (placed by the object).
    int anchor = -1;
    MeshData mesh;
};

/// Groups a model's parts: a part that no clip moves is rigid with its parent, so it joins the group of
/// its nearest moving ancestor; parts without one join the anchor -1 group. Opaque and translucent
/// parts are kept in separate groups. Groups come in the order their first part is listed.
std::vector<ModelPartGroup> GroupRigidParts(const ModelDefinition& model, ShapeDetail detail = {});

/// The detail of a model's far meshes: round shapes cut about a third as finely.
inline constexpr ShapeDetail kFarDetail{5, 3};

/// The model's parts merged into as few meshes as its poses allow, shared by every object that shows
/// it (see GroupRigidParts: a model no clip moves is a single mesh). Since the draw list groups by mesh, a
/// herd of one model costs one draw call per moving part. Needs a current GL context.
class ModelMeshes {
public:
    explicit ModelMeshes(const ModelDefinition& model);

    /// Adds one posed copy; `partMatrices` is ModelPose's output for this model. `far` draws the
    /// coarse meshes.
    void AddTo(DrawList& list, std::span<const glm::mat4> partMatrices, const glm::mat4& object,
               const glm::vec4& tint = glm::vec4(1.0f), bool far = false) const;

    /// One mesh per group of rigidly joined parts.
    std::span<const Mesh> Meshes() const { return meshes_; }
    /// The same groups at kFarDetail.
    std::span<const Mesh> FarMeshes() const { return farMeshes_; }
    /// Per mesh, the part whose pose moves it, or -1 for the parts that never move.
    std::span<const int> Anchors() const { return anchors_; }

private:
    std::vector<Mesh> meshes_;
    std::vector<Mesh> farMeshes_;
    std::vector<int> anchors_;
    std::size_t partCount_ = 0;
};

}  // namespace engine
