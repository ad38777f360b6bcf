// What the platform services are told at boot: settings.json in the data folder and runner options.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// How the advertising SDK behaves on this machine.
struct AdSettings {
    /// Every interstitial and rewarded load answers "failed to load" (tests, playing without ads).
    bool loadsFail = false;
    /// Every show of a loaded ad answers "failed to display".
    bool showsFail = false;
    /// The SDK key. A secret: it is handed to the SDK and never written to a log or a dump.
    std::string sdkKey;
};

/// The values a settings file or a runner option may set; unset ones keep what came before.
struct PlatformOverrides {
    std::optional<std::string> appIdentifier;
    std::optional<bool> developmentBuild;
    std::optional<bool> adLoadsFail;
    std::optional<bool> adShowsFail;
    /// From the settings file or the environment only: a runner must not take it on its command
    /// line, where other users of the machine can read it.
    std::optional<std::string> adSdkKey;
    /// The address format of the publisher's list of promoted apps, in place of the scene's; an
    /// empty text turns the cross-promotion off (offline play, test machines).
    std::optional<std::string> promoListURL;

    /// Takes every value that `later` sets.
    void MergeFrom(const PlatformOverrides& later);
};

/// Reads a settings file: {"appIdentifier": text, "developmentBuild": bool, "ads": {"loadsFail":
/// bool, "showsFail": bool, "sdkKey": text}, "promo": {"listURL": text}}; other keys belong to other services
/// and are skipped. A missing file gives no values. A malformed one gives nothing, and `error` names the file
/// and the key (never a value, so the key cannot leak).
bool ReadSettingsFile(const std::string& path, PlatformOverrides& out, std::string& error);

}  // namespace engine
