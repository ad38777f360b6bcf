// Loading the rate prompt's data asset.
#include "engine/platform/RateUsData.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

// Reads the rate prompt's three texts from a JSON asset, all of them required. Load finds the path
// and logs a failure; LoadFile only reports it through `error`, so its caller decides what to do
// with it.
std::string RateUsData::AssetPath() {
    return Assets::PathOf("data/RateUsData.json");
}

std::optional<RateUsData> RateUsData::Load() {
    std::string error;
    std::optional<RateUsData> data = LoadFile(AssetPath(), error);
    if (!data) Log::Error("RateUsData could not be loaded: " + error);
    return data;
}

std::optional<RateUsData> RateUsData::LoadFile(const std::string& path, std::string& error) {
    std::string text;
    if (!Assets::ReadText(path, text, error)) return std::nullopt;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = path + ": not a JSON object";
        return std::nullopt;
    }
    RateUsData data;
    // The pointers lead into `data`, so each checked text lands directly in its field. Keys are
    // checked in this order and the first fault ends the read. Empty text passes, so users of the
    // values must test for it.
    for (auto [key, field] :
         {std::pair{"iD_iOS", &data.iD_iOS}, std::pair{"Bundle_ID_Android", &data.Bundle_ID_Android},
          std::pair{"E_Mail", &data.E_Mail}}) {
        if (!doc.contains(key) || !doc[key].is_string()) {
            error = path + ": " + key + ": expected a string";
            return std::nullopt;
        }
        *field = doc[key].get<std::string>();
    }
    return data;
}

}  // namespace engine
