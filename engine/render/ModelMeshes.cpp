// Grouping of rigid parts into shared meshes and submission of posed models.
#include "engine/render/ModelMeshes.h"

#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cassert>
#include <utility>

namespace engine {
namespace {

// The engine's Euler convention, as ModelPose applies it: roll, then pitch, then heading.
glm::mat4 RestLocal(const ModelPart& part) {
    const glm::vec3 r = glm::radians(part.rotation);
    const glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Turns the part about its pivot first, then moves the pivot into place. `centre` is left out
    // because it shifts only the part's own shape; included here, it would be passed on to the
    // children.
    return glm::translate(glm::mat4(1.0f), part.position) * glm::mat4_cast(q);
}

}  // namespace

MeshData BuildPartMesh(const ModelPart& part) {
    MeshBuilder builder;
    builder.AddShape(part.shape, part.size, glm::translate(glm::mat4(1.0f), part.centre), part.colour);
    return builder.Take();
}

std::vector<ModelPartGroup> GroupRigidParts(const ModelDefinition& model, ShapeDetail detail) {
    // One channel in any clip marks a part as moved, whatever its amplitude, so the grouping holds
    // for every clip.
    std::vector<bool> moved(model.parts.size(), false);
    for (const ModelClip& clip : model.clips) {
        for (const PoseChannel& channel : clip.channels) moved[static_cast<std::size_t>(channel.part)] = true;
    }

    // Rest matrices in model space, and for each part the part whose pose it rides on (-1: none).
    std::vector<glm::mat4> rest(model.parts.size());
    std::vector<int> anchor(model.parts.size(), -1);
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        // For a root, -1 wraps to a huge index; it is used only behind the parentIndex >= 0 tests.
        const auto parent = static_cast<std::size_t>(part.parentIndex);
        rest[i] = part.parentIndex >= 0 ? rest[parent] * RestLocal(part) : RestLocal(part);
        if (moved[i]) {
            anchor[i] = static_cast<int>(i);
        } else if (part.parentIndex >= 0) {
            // Parents come first, so the parent's anchor is already final. If part 0 moves, and
            // still part 1 hangs on 0 and still part 2 on 1, all three get anchor 0.
            anchor[i] = anchor[parent];
        }
    }

    std::vector<std::pair<int, bool>> keys;
    std::vector<MeshBuilder> builders;
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        const std::pair<int, bool> key{anchor[i], part.colour.a < 1.0f};
        std::size_t group = 0;
        while (group < keys.size() && keys[group] != key) ++group;
        if (group == keys.size()) {
            keys.push_back(key);
            builders.emplace_back();
        }
        const glm::mat4 anchorRest =
            key.first >= 0 ? rest[static_cast<std::size_t>(key.first)] : glm::mat4(1.0f);
        // Expresses the shape in the anchor's rest frame, so that the anchor's posed matrix can
        // place it later. With no rotations, an anchor at height 1 and a part at height 1.5 give
        // an offset of 0.5; at rest, the anchor's matrix brings it back to 1.5.
        const glm::mat4 local =
            glm::inverse(anchorRest) * rest[i] * glm::translate(glm::mat4(1.0f), part.centre);
        builders[group].AddShape(part.shape, part.size, local, part.colour, detail);
    }
    std::vector<ModelPartGroup> groups;
    groups.reserve(keys.size());
    for (std::size_t g = 0; g < keys.size(); ++g) groups.push_back({keys[g].first, builders[g].Take()});
    return groups;
}

ModelMeshes::ModelMeshes(const ModelDefinition& model) : partCount_(model.parts.size()) {
    const std::vector<ModelPartGroup> groups = GroupRigidParts(model);
    // Detail affects only the shapes and not the keys, so both calls give the same groups in the
    // same order and far[i] matches groups[i].
    const std::vector<ModelPartGroup> far = GroupRigidParts(model, kFarDetail);
    meshes_.reserve(groups.size());
    farMeshes_.reserve(groups.size());
    anchors_.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        meshes_.emplace_back(groups[i].mesh);
        farMeshes_.emplace_back(far[i].mesh);
        anchors_.push_back(groups[i].anchor);
    }
}

void ModelMeshes::AddTo(DrawList& list, std::span<const glm::mat4> partMatrices, const glm::mat4& object,
                        const glm::vec4& tint, bool far) const {
    assert(partMatrices.size() == partCount_ && "pose and meshes belong to different models");
    const std::vector<Mesh>& meshes = far ? farMeshes_ : meshes_;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const int part = anchors_[i];
        // Meshes with anchor -1 were built in model space, so the object's matrix alone places
        // them.
        list.Add(meshes[i], part >= 0 ? object * partMatrices[static_cast<std::size_t>(part)] : object, tint);
    }
}

}  // namespace engine
