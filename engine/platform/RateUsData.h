// The store identifiers and feedback address the rate prompt reads from the data asset "RateUsData".
#pragma once

#include <optional>
#include <string>

namespace engine {

/// The asset assets/data/RateUsData.json: {"iD_iOS": text, "Bundle_ID_Android": text, "E_Mail": text}.
class RateUsData {
public:
    /// Reads the asset; on a missing or malformed file writes one error line naming the file (and
    /// the key at fault) and returns nothing.
    static std::optional<RateUsData> Load();
    /// Reads the asset from `path`; on failure returns nothing and puts the reason in `error`.
    static std::optional<RateUsData> LoadFile(const std::string& path, std::string& error);
    /// Where the asset lives under the asset folder.
    static std::string AssetPath();

    /// The app's identifier on the iOS store; may be empty.
    const std::string& Get_iD_iOS() const { return iD_iOS; }
    /// The app's Android package identifier.
    const std::string& Get_Bundle_ID_Android() const { return Bundle_ID_Android; }
    /// The contact address for players' feedback.
    const std::string& Get_E_Mail() const { return E_Mail; }

    std::string iD_iOS;
    std::string Bundle_ID_Android;
    std::string E_Mail;
};

}  // namespace engine
