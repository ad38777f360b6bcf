// Reading settings.json and layering overrides.
#include "engine/platform/PlatformSettings.h"

#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <utility>

namespace engine {
namespace {

using nlohmann::json;

// Reads settings.json into a PlatformOverrides and layers one such set over another. Each value is
// optional, and an unset one means that the layer has no say, so the readers leave absent keys
// unset and merging skips them. ReadSettingsFile checks the whole file before it hands over a
// result, which the caller then merges with the other layers.
template <class T>
void Take(std::optional<T>& into, const std::optional<T>& from) {
    if (from) into = from;
}

// An absent key succeeds and leaves `out` alone, while a present key of another type fails, null
// included.
bool ReadBool(const json& object, const char* key, const std::string& where, std::optional<bool>& out,
              std::string& error) {
    if (!object.contains(key)) return true;
    if (!object[key].is_boolean()) {
        error = where + key + ": expected true or false";
        return false;
    }
    out = object[key].get<bool>();
    return true;
}

bool ReadText(const json& object, const char* key, const std::string& where, std::optional<std::string>& out,
              std::string& error) {
    if (!object.contains(key)) return true;
    if (!object[key].is_string()) {
        error = where + key + ": expected a string";
        return false;
    }
    out = object[key].get<std::string>();
    return true;
}

}  // namespace

// Presence decides, not the value: a later false replaces an earlier true, and a later empty text
// replaces a filled one. A new field needs its own line here, or its later layers are lost.
void PlatformOverrides::MergeFrom(const PlatformOverrides& later) {
    Take(appIdentifier, later.appIdentifier);
    Take(developmentBuild, later.developmentBuild);
    Take(adLoadsFail, later.adLoadsFail);
    Take(adShowsFail, later.adShowsFail);
    Take(adSdkKey, later.adSdkKey);
    Take(promoListURL, later.promoListURL);
}

bool ReadSettingsFile(const std::string& path, PlatformOverrides& out, std::string& error) {
    std::error_code ec;
    // With `ec` the check does not throw; a path that cannot be examined yields false and is
    // treated like a missing file.
    if (!std::filesystem::exists(path, ec)) return true;
    std::string text;
    if (!Assets::ReadText(path, text, error)) return false;
    // The false turns parse exceptions off; bad syntax gives a discarded value instead, which the
    // next test catches.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    const std::string where = path + ": ";
    // Collects into a local so that a late fault leaves `out` untouched: a good appIdentifier
    // followed by "loadsFail": 1 delivers neither.
    PlatformOverrides read;
    if (!ReadText(doc, "appIdentifier", where, read.appIdentifier, error) ||
        !ReadBool(doc, "developmentBuild", where, read.developmentBuild, error)) {
        return false;
    }
    if (doc.contains("ads")) {
        const json& ads = doc["ads"];
        if (!ads.is_object()) {
            error = where + "ads: expected an object";
            return false;
        }
        const std::string adsWhere = where + "ads.";
        if (!ReadBool(ads, "loadsFail", adsWhere, read.adLoadsFail, error) ||
            !ReadBool(ads, "showsFail", adsWhere, read.adShowsFail, error) ||
            !ReadText(ads, "sdkKey", adsWhere, read.adSdkKey, error)) {
            return false;
        }
    }
    if (doc.contains("promo")) {
        const json& promo = doc["promo"];
        if (!promo.is_object()) {
            error = where + "promo: expected an object";
            return false;
        }
        if (!ReadText(promo, "listURL", where + "promo.", read.promoListURL, error)) return false;
    }
    // Replaces `out` as a whole instead of merging into it.
    out = std::move(read);
    return true;
}

}  // namespace engine
