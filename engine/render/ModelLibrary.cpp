// Loading models from the asset folder, with a placeholder for the ones that fail.
#include "engine/render/ModelLibrary.h"

#include "engine/core/Assets.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/RenderLog.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

ModelDefinition Placeholder(const std::string& source) {
    ModelDefinition model;
    model.source = source;
    ModelPart box;
    box.name = "placeholder";
    box.size = glm::vec3(0.6f);
    box.centre = glm::vec3(0.0f, 0.3f, 0.0f);
    box.colour = glm::vec4(1.0f, 0.0f, 1.0f, 1.0f);
    model.parts.push_back(box);
    return model;
}

}  // namespace

void MeasureModel(LoadedModel& model) {
    ModelPose rest(model.definition);
    model.rest.assign(rest.Matrices().begin(), rest.Matrices().end());
    glm::vec3 low(1e9f), high(-1e9f);
    for (std::size_t i = 0; i < model.rest.size(); ++i) {
        const ModelPart& part = model.definition.parts[i];
        const glm::vec3 centre(model.rest[i] * glm::vec4(part.centre, 1.0f));
        // The part's bounding sphere, whatever its rest rotation.
        const float radius = 0.5f * glm::length(part.size);
        low = glm::min(low, centre - radius);
        high = glm::max(high, centre + radius);
    }
    model.boundsCentre = (low + high) * 0.5f;
    // Limbs and wings swing out of the rest box; a quarter more keeps them from popping at the edge.
    model.boundsRadius = 1.25f * 0.5f * glm::length(high - low);
    model.footprint = 0.5f * std::max(high.x - low.x, high.z - low.z) * 0.75f;
}

LoadedModel& ModelLibrary::Get(std::string_view name) {
    const auto found = models_.find(name);
    if (found != models_.end()) return *found->second;
    auto model = std::make_unique<LoadedModel>();
    const std::string path = Assets::PathOf("models/" + std::string(name) + ".json");
    auto loaded = LoadModelFile(path);
    if (loaded) {
        model->definition = std::move(loaded).Value();
    } else {
        RenderWarning(loaded.Error() + "; drawing a placeholder box");
        model->definition = Placeholder(path);
    }
    model->meshes = std::make_unique<ModelMeshes>(model->definition);
    model->pose = std::make_unique<ModelPose>(model->definition);
    MeasureModel(*model);
    return *models_.emplace(std::string(name), std::move(model)).first->second;
}

}  // namespace engine
