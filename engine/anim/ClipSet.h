// The clips a model can play: names, lengths and wrap modes, as listed in its model file.
#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a clip does when its time runs past its length. The numbers are the legacy clip player's, so
/// data written with numbers keeps its meaning; scene files may also write "once", "loop", "clamp".
enum class WrapMode {
    /// For a player: each clip keeps its own mode. For a clip: the mode it was started with.
    Default = 0,
    /// Stops at the end and rewinds.
    Once = 1,
    /// Starts over at the end.
    Loop = 2,
    /// Holds the last frame and keeps counting as playing.
    ClampForever = 8,
};

/// One clip of a model, written {"name", "length", "wrap"} in model and scene files.
struct ClipDefinition {
    static void Reflect(TypeBuilder<ClipDefinition>& t);

    // Length and wrap first: a playing clip's per-frame step reads them beside its own state (ClipState).
    /// Seconds at speed 1; above 0. Default 1.
    float length = 1.0f;
    /// Once, Loop or ClampForever. Default Once.
    WrapMode wrap = WrapMode::Once;
    std::string name;
};

/// Every clip of one model.
struct ClipSet {
    /// Where the clips came from, for messages.
    std::string source;
    std::vector<ClipDefinition> clips;

    /// The named clip, or nullptr.
    const ClipDefinition* Find(std::string_view name) const;
};

}  // namespace engine
