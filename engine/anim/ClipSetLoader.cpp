// Clip sets from model files, with error lines naming the file and the key.
#include "engine/anim/ClipSetLoader.h"

#include "engine/anim/AssetReader.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBuilder.h"

#include <array>
#include <map>
#include <memory>

namespace engine {
namespace {

// Builds checked clip sets from model documents and keeps one per model path. ClipSets::ForModel
// reads a file on first request and passes it to ReadClipSet, which checks each clip with ReadClip
// and ReadWrap before adding it to a local set. The caller's set is replaced only when the whole
// list is good.
struct WrapName {
    const char* name;
    WrapMode mode;
};
constexpr std::array<WrapName, 3> kWrapNames{
    {{"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"clamp", WrapMode::ClampForever}}};

bool ReadWrap(AssetReader& reader, const Json& entry, const std::string& path, WrapMode& out) {
    // Used when the key is missing. "default" is not in the table, so a model file that writes it
    // is refused.
    std::string text = "once";
    if (!reader.Text(entry, path, "wrap", text, false)) return false;
    for (const WrapName& wrap : kWrapNames) {
        if (text == wrap.name) {
            out = wrap.mode;
            return true;
        }
    }
    return reader.Fail(JoinKey(path, "wrap"), "must be once, loop or clamp, not \"" + text + "\"");
}

bool ReadClip(AssetReader& reader, const Json& entry, const std::string& path, const ClipSet& set,
              ClipDefinition& clip) {
    if (!reader.ExpectObject(entry, path) || !reader.Text(entry, path, "name", clip.name, true) ||
        !reader.Number(entry, path, "length", clip.length, true) ||
        !ReadWrap(reader, entry, path, clip.wrap)) {
        return false;
    }
    if (clip.name.empty()) return reader.Fail(JoinKey(path, "name"), "must not be empty");
    if (!(clip.length > 0.0f)) return reader.Fail(JoinKey(path, "length"), "must be above 0");
    // `set` holds the clips before this one, so a repeated name is reported at its second place.
    if (set.Find(clip.name))
        return reader.Fail(JoinKey(path, "name"), "clip \"" + clip.name + "\" is listed twice");
    return true;
}

}  // namespace

bool ReadClipSet(const Json& model, const std::string& source, ClipSet& out, std::string& error) {
    AssetReader reader(source);
    ClipSet set;
    set.source = source;
    if (!reader.ExpectObject(model, "")) {
        error = reader.error();
        return false;
    }
    const auto clips = model.find("clips");
    // A model without the key is valid and ends up with no clips.
    if (clips != model.end()) {
        if (!reader.ExpectArray(*clips, "clips")) {
            error = reader.error();
            return false;
        }
        for (size_t i = 0; i < clips->size(); ++i) {
            ClipDefinition clip;
            if (!ReadClip(reader, (*clips)[i], IndexKey("clips", i), set, clip)) {
                error = reader.error();
                return false;
            }
            set.clips.push_back(std::move(clip));
        }
    }
    out = std::move(set);
    return true;
}

const ClipSet& ClipSets::ForModel(const std::string& model) {
    // Keyed by path, so a test that moves the asset root does not see another root's models.
    static std::map<std::string, std::unique_ptr<ClipSet>> cache;
    const std::string path = Assets::PathOf("models/" + model + ".json");
    // Creates an empty slot for a new path; a filled one means the file has been tried, whether or
    // not it loaded.
    auto& slot = cache[path];
    if (slot) return *slot;
    slot = std::make_unique<ClipSet>();
    // Set before reading, so a set whose file failed still names its source.
    slot->source = path;
    Json doc;
    std::string error;
    if (!SceneBuilder::ReadJsonFile(path, doc, error) || !ReadClipSet(doc, path, *slot, error)) {
        Log::Error("Clips of model \"" + model + "\" could not be loaded: " + error);
    }
    // After a failure this is the empty set, because ReadClipSet writes to it only on success.
    // Callers always get a usable reference.
    return *slot;
}

}  // namespace engine
