// JSON reading of model files with errors that point at the offending key.
#include "engine/render/ModelLoader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::json;

// Turns JSON text into a ModelDefinition, validating values as they are read. ParseModel reads
// clips, then parts, then poses; the order matters because pose channels name clips and parts that
// must already be stored. One Reader passes through all the steps and holds the first problem,
// while each step returns false to stop the || chains. Syntax errors arrive as exceptions instead,
// and both kinds end as a failed RenderResult. The tables pair the file's spellings with enum
// values for Reader::Choice.
template <typename Enum>
struct NamedValue {
    std::string_view name;
    Enum value;
};

constexpr std::array<NamedValue<PrimitiveShape>, 5> kShapes{{{"box", PrimitiveShape::Box},
                                                             {"sphere", PrimitiveShape::Sphere},
                                                             {"cylinder", PrimitiveShape::Cylinder},
                                                             {"cone", PrimitiveShape::Cone},
                                                             {"capsule", PrimitiveShape::Capsule}}};
constexpr std::array<NamedValue<ClipWrap>, 3> kWraps{
    {{"once", ClipWrap::Once}, {"loop", ClipWrap::Loop}, {"clamp", ClipWrap::Clamp}}};
constexpr std::array<NamedValue<PoseChannelType>, 3> kChannelTypes{
    {{"rotate", PoseChannelType::Rotate}, {"move", PoseChannelType::Move}, {"fall", PoseChannelType::Fall}}};
constexpr std::array<NamedValue<PoseWave>, 2> kWaves{
    {{"sine", PoseWave::Sine}, {"bounce", PoseWave::Bounce}}};

// Walks one file and keeps the first problem found, prefixed with the file and key path.
class Reader {
public:
    explicit Reader(const std::string& source) : source_(source) {}

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    // Returns false in every case, so a caller can report a problem and leave in one expression.
    // Once a message is stored, later calls do not replace it.
    bool Fail(const std::string& path, const std::string& problem) {
        if (error_.empty()) error_ = source_ + ": " + path + ": " + problem;
        return false;
    }

    bool ExpectObject(const Json& value, const std::string& path) {
        return value.is_object() || Fail(path, "must be an object");
    }

    // Catches misspelt optional keys, which the other readers would take for absent ones. A part
    // with "color" instead of "colour" would otherwise just stay white, the default.
    bool OnlyKeys(const Json& object, const std::string& path,
                  std::initializer_list<std::string_view> allowed) {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (std::string_view name : allowed) known = known || key == name;
            if (!known) return Fail(Join(path, key), "unknown key");
        }
        return true;
    }

    /// Leaves `out` unchanged when the key is absent and not required.
    bool Number(const Json& object, const std::string& path, const char* key, float& out,
                bool required = false) {
        const Json* value = Find(object, path, key, required);
        // Null has two meanings: an optional key is absent, or a required one is and Find has
        // already reported it. Ok() tells them apart, which works because callers stop at the
        // first failure and so arrive here with no earlier error.
        if (!value) return Ok();
        if (!value->is_number()) return Fail(Join(path, key), "must be a number");
        out = value->get<float>();
        // A number such as 1e39 is valid JSON but too large for a float, where it becomes
        // infinity. By now `out` has been overwritten, so its value is only usable when the result
        // is true.
        return std::isfinite(out) || Fail(Join(path, key), "must be finite");
    }

    bool Text(const Json& object, const std::string& path, const char* key, std::string& out,
              bool required = false) {
        const Json* value = Find(object, path, key, required);
        if (!value) return Ok();
        if (!value->is_string()) return Fail(Join(path, key), "must be a string");
        out = value->get<std::string>();
        return true;
    }

    // Writes component by component, so a failure at the second element leaves `out` with a new x
    // and the old y and z. Callers must discard it on false.
    bool Vector(const Json& object, const std::string& path, const char* key, glm::vec3& out,
                bool required = false) {
        const Json* value = Find(object, path, key, required);
        if (!value) return Ok();
        if (!value->is_array() || value->size() != 3)
            return Fail(Join(path, key), "must be an array of 3 numbers");
        for (std::size_t i = 0; i < 3; ++i) {
            if (!(*value)[i].is_number()) return Fail(Join(path, key), "must be an array of 3 numbers");
            out[static_cast<glm::length_t>(i)] = (*value)[i].get<float>();
            if (!std::isfinite(out[static_cast<glm::length_t>(i)]))
                return Fail(Join(path, key), "must be finite");
        }
        return true;
    }

    bool Colour(const Json& object, const std::string& path, const char* key, glm::vec4& out) {
        if (!object.contains(key)) return true;
        std::string text;
        if (!Text(object, path, key, text)) return false;
        // The whole text is checked before any conversion, because std::stoi throws on text that
        // does not start with a digit and quietly stops at a bad second one.
        const bool shaped = text.size() > 1 && text[0] == '#' && (text.size() == 7 || text.size() == 9) &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shaped) return Fail(Join(path, key), "'" + text + "' is not a colour of the form #rrggbb");
        glm::vec4 colour(1.0f);
        // Reads two hex digits per channel after the '#'. "#ff8000" has 7 characters, so channels
        // 0 to 2 read at offsets 1, 3 and 5 and give 1.0, about 0.502 and 0.0; alpha keeps its 1.
        // With 9 characters, channel 3 reads alpha at offset 7.
        for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
            colour[static_cast<glm::length_t>(channel)] =
                static_cast<float>(std::stoi(text.substr(1 + channel * 2, 2), nullptr, 16)) / 255.0f;
        }
        out = colour;
        return true;
    }

    template <typename Enum, std::size_t N>
    bool Choice(const Json& object, const std::string& path, const char* key,
                const std::array<NamedValue<Enum>, N>& choices, Enum& out, bool required = false) {
        // An absent optional key leaves `out` at its default. Past this point the key is either
        // present or required, so Text is called with required set and reports a missing one.
        if (!object.contains(key) && !required) return true;
        std::string text;
        if (!Text(object, path, key, text, true)) return false;
        std::string names;
        for (const auto& choice : choices) {
            if (choice.name == text) {
                out = choice.value;
                return true;
            }
            // Collects the spellings passed over so far; when no choice matches, the list is
            // complete and goes into the message.
            names += (names.empty() ? "" : ", ") + std::string(choice.name);
        }
        return Fail(Join(path, key), "unknown " + std::string(key) + " '" + text + "' (" + names + ")");
    }

    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

private:
    // Returns a pointer into `object`, valid only while that JSON value lives unchanged. A missing
    // required key is reported here, so callers need not add their own message.
    const Json* Find(const Json& object, const std::string& path, const char* key, bool required) {
        const auto found = object.find(key);
        if (found != object.end()) return &*found;
        if (required) Fail(Join(path, key), "is missing");
        return nullptr;
    }

    // Held by reference: the string given to the constructor must outlive the reader, as
    // ParseModel's `source` does.
    const std::string& source_;
    // Empty means no problem so far, which is what Ok() tests.
    std::string error_;
};

std::string Indexed(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Clips are optional, and a model without them simply has none to pose by. Unlike parts and
// channels, clip entries are not passed through OnlyKeys, so extra keys in them are accepted.
bool ReadClips(Reader& reader, const Json& root, ModelDefinition& model) {
    const auto clips = root.find("clips");
    if (clips == root.end()) return true;
    if (!clips->is_array()) return reader.Fail("clips", "must be an array");
    for (std::size_t i = 0; i < clips->size(); ++i) {
        const Json& entry = (*clips)[i];
        const std::string path = Indexed("clips", i);
        ModelClip clip;
        if (!reader.ExpectObject(entry, path) || !reader.Text(entry, path, "name", clip.name, true) ||
            !reader.Number(entry, path, "length", clip.length, true) ||
            !reader.Choice(entry, path, "wrap", kWraps, clip.wrap)) {
            return false;
        }
        if (clip.length <= 0.0f) return reader.Fail(path + ".length", "must be above 0");
        // Compares with the clips stored so far, before this one is added. Names must be unique
        // because ReadPoses finds a clip by name and would only ever reach the first of two.
        if (model.FindClip(clip.name) >= 0)
            return reader.Fail(path + ".name", "clip '" + clip.name + "' is listed twice");
        model.clips.push_back(std::move(clip));
    }
    return true;
}

bool ReadParts(Reader& reader, const Json& root, ModelDefinition& model) {
    const auto parts = root.find("parts");
    if (parts == root.end()) return reader.Fail("parts", "is missing");
    if (!parts->is_array() || parts->empty()) return reader.Fail("parts", "must be a non-empty array");
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const Json& entry = (*parts)[i];
        const std::string path = Indexed("parts", i);
        ModelPart part;
        if (!reader.ExpectObject(entry, path) ||
            !reader.OnlyKeys(
                entry, path,
                {"name", "shape", "size", "position", "rotation", "centre", "colour", "parent"}) ||
            !reader.Text(entry, path, "name", part.name, true) ||
            !reader.Choice(entry, path, "shape", kShapes, part.shape, true) ||
            !reader.Vector(entry, path, "size", part.size, true) ||
            !reader.Vector(entry, path, "position", part.position) ||
            !reader.Vector(entry, path, "rotation", part.rotation) ||
            !reader.Vector(entry, path, "centre", part.centre) ||
            !reader.Colour(entry, path, "colour", part.colour) ||
            !reader.Text(entry, path, "parent", part.parent)) {
            return false;
        }
        // An empty `parent` marks a root, so a part with an empty name could never be named as a
        // parent.
        if (part.name.empty()) return reader.Fail(path + ".name", "must not be empty");
        if (!(part.size.x > 0.0f && part.size.y > 0.0f && part.size.z > 0.0f)) {
            return reader.Fail(path + ".size", "every extent must be above 0");
        }
        if (model.FindPart(part.name) >= 0)
            return reader.Fail(path + ".name", "part '" + part.name + "' is listed twice");
        if (!part.parent.empty()) {
            // The current part is not in model.parts yet, so only earlier parts can be found. A
            // part that names itself, a later part or a cycle is rejected here, and every stored
            // parentIndex is smaller than the part's own index. GroupRigidParts relies on that to
            // work in a single pass.
            part.parentIndex = model.FindPart(part.parent);
            if (part.parentIndex < 0) {
                return reader.Fail(path + ".parent",
                                   "'" + part.parent + "' is not a part listed before '" + part.name + "'");
            }
        }
        model.parts.push_back(std::move(part));
    }
    return true;
}

// The axis is required for every channel type, although PoseChannel has a default for it.
bool ReadAxis(Reader& reader, const Json& entry, const std::string& path, glm::vec3& axis) {
    if (!reader.Vector(entry, path, "axis", axis, true)) return false;
    // The dot product is the squared length, so this rejects axes shorter than about 1e-6.
    // Normalising a zero vector would divide by zero and spread NaN into the pose.
    if (glm::dot(axis, axis) < 1e-12f) return reader.Fail(path + ".axis", "must not be zero");
    axis = glm::normalize(axis);
    return true;
}

// Keys are checked against one list for all channel types, so a Fall channel may carry an
// amplitude; it is read and stored like the rest.
bool ReadChannel(Reader& reader, const Json& entry, const std::string& path, const ModelDefinition& model,
                 PoseChannel& channel) {
    std::string partName;
    if (!reader.ExpectObject(entry, path) ||
        !reader.OnlyKeys(entry, path,
                         {"part", "type", "axis", "amplitude", "cycles", "phase", "bias", "wave", "angle",
                          "start", "end"}) ||
        !reader.Text(entry, path, "part", partName, true) ||
        !reader.Choice(entry, path, "type", kChannelTypes, channel.type, true) ||
        !ReadAxis(reader, entry, path, channel.axis) ||
        !reader.Number(entry, path, "amplitude", channel.amplitude) ||
        !reader.Number(entry, path, "cycles", channel.cycles) ||
        !reader.Number(entry, path, "phase", channel.phase) ||
        !reader.Number(entry, path, "bias", channel.bias) ||
        !reader.Choice(entry, path, "wave", kWaves, channel.wave) ||
        !reader.Number(entry, path, "angle", channel.angle) ||
        !reader.Number(entry, path, "start", channel.start) ||
        !reader.Number(entry, path, "end", channel.end)) {
        return false;
    }
    // The name is resolved to an index once, here. A stored channel thus always holds a valid part
    // index, and GroupRigidParts uses it without a check.
    channel.part = model.FindPart(partName);
    if (channel.part < 0) return reader.Fail(path + ".part", "no part named '" + partName + "'");
    // Only Fall channels have their time span checked. A span of 0.2 to 0.6 passes; 0.5 to 0.5
    // fails because it has no duration, and 0.5 to 1.2 fails because it runs past the clip's end.
    if (channel.type == PoseChannelType::Fall &&
        !(channel.start >= 0.0f && channel.start < channel.end && channel.end <= 1.0f)) {
        return reader.Fail(path + ".start", "start and end must satisfy 0 <= start < end <= 1");
    }
    return true;
}

bool ReadPoses(Reader& reader, const Json& root, ModelDefinition& model) {
    const auto poses = root.find("poses");
    if (poses == root.end()) return true;
    if (!reader.ExpectObject(*poses, "poses")) return false;
    for (const auto& [clipName, channels] : poses->items()) {
        const std::string path = "poses." + clipName;
        const int clip = model.FindClip(clipName);
        // A pose entry must match a listed clip, so a misspelt clip name is an error and not a
        // motion that never plays.
        if (clip < 0) return reader.Fail(path, "no clip named '" + clipName + "' under clips");
        if (!channels.is_array()) return reader.Fail(path, "must be an array of channels");
        for (std::size_t i = 0; i < channels.size(); ++i) {
            PoseChannel channel;
            if (!ReadChannel(reader, channels[i], Indexed(path, i), model, channel)) return false;
            model.clips[static_cast<std::size_t>(clip)].channels.push_back(channel);
        }
    }
    return true;
}

}  // namespace

RenderResult<ModelDefinition> ParseModel(std::string_view jsonText, const std::string& source) {
    Json root;
    // Only the parsing can throw here by design of the readers below, which test a value's type
    // before converting it.
    try {
        root = Json::parse(jsonText);
    } catch (const Json::exception& e) {
        return RenderResult<ModelDefinition>::Fail(source + ": not valid JSON (" + e.what() + ")");
    }
    Reader reader(source);
    ModelDefinition model;
    model.source = source;
    // Other keys at the top belong to other readers of the same file (the animation system).
    if (!reader.ExpectObject(root, "(top level)") || !ReadClips(reader, root, model) ||
        !ReadParts(reader, root, model) || !ReadPoses(reader, root, model)) {
        return RenderResult<ModelDefinition>::Fail(reader.Error());
    }
    return RenderResult<ModelDefinition>::Ok(std::move(model));
}

RenderResult<ModelDefinition> LoadModelFile(const std::string& path) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) return RenderResult<ModelDefinition>::Fail(path + ": cannot open file");
    std::ostringstream text;
    // An empty file gives an empty string, which ParseModel then reports as not valid JSON.
    text << file.rdbuf();
    return ParseModel(text.str(), path);
}

}  // namespace engine
