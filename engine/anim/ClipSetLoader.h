// Reading clip sets from model files (assets/models/NAME.json, key "clips"), cached per process.
#pragma once

#include "engine/anim/ClipSet.h"

#include <string>

namespace engine {

/// Reads the "clips" key of a model document into `out` (no key: no clips). False with `error`
/// naming the source and the key, e.g. "Owl.json: clips[2].wrap: must be once, loop or clamp".
bool ReadClipSet(const Json& model, const std::string& source, ClipSet& out, std::string& error);

/// Clip sets by model name. Each file is read once per process; the other keys of a model file
/// (parts, poses) belong to the renderer and are not looked at.
class ClipSets {
public:
    /// The clips of assets/models/MODEL.json. A missing or broken file gives an empty set and one
    /// error line, the first time it is asked for.
    static const ClipSet& ForModel(const std::string& model);
};

}  // namespace engine
