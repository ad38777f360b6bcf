// Part mesh construction and submission of posed models.
#include "engine/render/ModelMeshes.h"

#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cassert>

namespace engine {

MeshData BuildPartMesh(const ModelPart& part) {
    MeshBuilder builder;
    builder.AddShape(part.shape, part.size, glm::translate(glm::mat4(1.0f), part.centre), part.colour);
    return builder.Take();
}

ModelMeshes::ModelMeshes(const ModelDefinition& model) {
    parts_.reserve(model.parts.size());
    for (const ModelPart& part : model.parts) parts_.emplace_back(BuildPartMesh(part));
}

void ModelMeshes::AddTo(DrawList& list, std::span<const glm::mat4> partMatrices, const glm::mat4& object,
                        const glm::vec4& tint) const {
    assert(partMatrices.size() == parts_.size() && "pose and meshes belong to different models");
    for (std::size_t i = 0; i < parts_.size(); ++i) list.Add(parts_[i], object * partMatrices[i], tint);
}

}  // namespace engine
