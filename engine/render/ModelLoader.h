// Reads procedural model files (assets/models/NAME.json) into ModelDefinitions.
#pragma once

#include "engine/render/ModelDefinition.h"
#include "engine/render/RenderResult.h"

#include <string>
#include <string_view>

namespace engine {

/// Parses a model from JSON text. Errors read "<source>: <key path>: <problem>", for example
/// "assets/models/Fox.json: parts[2].shape: unknown shape 'cube' (box, sphere, cylinder, cone, capsule)".
/// Unknown keys in parts and pose channels are errors, so that typos do not pass silently.
RenderResult<ModelDefinition> ParseModel(std::string_view jsonText, const std::string& source);
/// Reads and parses a model file; `path` is the source in messages.
RenderResult<ModelDefinition> LoadModelFile(const std::string& path);

}  // namespace engine
