// Procedural models by name: definition, meshes, a reusable pose and bounds, loaded on first use.
#pragma once

#include "engine/render/ModelDefinition.h"
#include "engine/render/ModelMeshes.h"
#include "engine/render/ModelPose.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One model ready to draw. The pose is shared by every object showing the model: evaluate it and
/// add the copy before posing the next object.
struct LoadedModel {
    ModelDefinition definition;
    std::unique_ptr<ModelMeshes> meshes;
    std::unique_ptr<ModelPose> pose;
    /// The part matrices of the rest pose.
    std::vector<glm::mat4> rest;
    /// A sphere around the model at rest, in model units, with room for limbs that swing out.
    glm::vec3 boundsCentre{0.0f};
    float boundsRadius = 1.0f;
    /// Half the model's extent across the ground (x and z), for the size of its shadow.
    float footprint = 0.5f;
};

/// Loads assets/models/NAME.json the first time a name is asked for and keeps it for the renderer's
/// life. A missing or broken file warns once and shows as a magenta box. Needs a current GL context.
class ModelLibrary {
public:
    LoadedModel& Get(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<LoadedModel>, std::less<>> models_;
};

/// Computes `rest`, the bounds and the footprint of a model from its definition.
void MeasureModel(LoadedModel& model);

}  // namespace engine
