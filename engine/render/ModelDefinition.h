// A procedural model as described by assets/models/NAME.json: primitive parts and their clip poses.
#pragma once

#include "engine/render/MeshBuilder.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a clip's time runs past its end (the clip player's wrap modes).
enum class ClipWrap { Once, Loop, Clamp };

/// What a pose channel does to its part.
enum class PoseChannelType {
    /// Turns the part about `axis` by bias + amplitude * wave(t), in degrees.
    Rotate,
    /// Shifts the part along `axis` by bias + amplitude * wave(t), in units.
    Move,
    /// Tips the part about `axis` from 0 to `angle` degrees between `start` and `end`, then holds.
    Fall,
};

/// The periodic shape of Rotate and Move channels.
enum class PoseWave {
    /// sin(2 pi (cycles t + phase / 360)), t the clip's normalised time.
    Sine,
    /// The absolute value of the sine: hops and bobs that never go below rest.
    Bounce,
};

/// One procedural motion of one part during one clip. Field names are the file's keys.
struct PoseChannel {
    /// Index of the moved part in ModelDefinition::parts (the file names it by "part").
    int part = -1;
    PoseChannelType type = PoseChannelType::Rotate;
    /// Unit axis in the part's rest frame (Rotate, Fall) or in its parent's frame (Move).
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    /// Degrees (Rotate) or units (Move); default 0.
    float amplitude = 0.0f;
    /// Full waves per clip length; whole numbers loop seamlessly. Default 1.
    float cycles = 1.0f;
    /// Degrees added to the wave's angle; default 0.
    float phase = 0.0f;
    /// Constant added to the wave, degrees or units; default 0.
    float bias = 0.0f;
    PoseWave wave = PoseWave::Sine;
    /// Fall: final angle in degrees; default 90.
    float angle = 90.0f;
    /// Fall: normalised clip times between which the part tips over; default 0 and 1.
    float start = 0.0f;
    float end = 1.0f;
};

/// A clip the model can be posed by; the animation system reads name, length and wrap too.
struct ModelClip {
    std::string name;
    /// Seconds, above 0.
    float length = 1.0f;
    ClipWrap wrap = ClipWrap::Once;
    /// This clip's entry under "poses"; empty for clips that leave the model at rest.
    std::vector<PoseChannel> channels;
};

/// One primitive of the model's hierarchy, placed relative to its parent (or the model's origin).
struct ModelPart {
    std::string name;
    PrimitiveShape shape = PrimitiveShape::Box;
    /// Bounding extents of the shape in units (see MeshBuilder::AddShape).
    glm::vec3 size{1.0f};
    /// Rest position of the part's pivot in its parent's frame, units.
    glm::vec3 position{0.0f};
    /// Rest rotation in Euler degrees (z roll, then x pitch, then y heading).
    glm::vec3 rotation{0.0f};
    /// Where the shape sits relative to the pivot, in the part's frame, units; default 0. A leg puts its
    /// pivot at the hip and its shape half a leg below.
    glm::vec3 centre{0.0f};
    /// Linear RGBA, written "#rrggbb" (or "#rrggbbaa") in the file.
    glm::vec4 colour{1.0f};
    /// Name of the parent part, empty for a root; parents are listed before their children.
    std::string parent;
    /// Index of the parent part, -1 for a root.
    int parentIndex = -1;
};

/// A loaded model file. Parts are in file order, which puts every parent before its children.
struct ModelDefinition {
    /// Where the model came from, for messages.
    std::string source;
    std::vector<ModelClip> clips;
    std::vector<ModelPart> parts;

    /// Index of the named part or clip, -1 if there is none.
    int FindPart(std::string_view name) const;
    int FindClip(std::string_view name) const;
};

}  // namespace engine
