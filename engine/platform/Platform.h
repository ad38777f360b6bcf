// The process-wide platform services the game calls: app identity, links, HTTP and ad settings.
#pragma once

#include "engine/platform/HttpClient.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/PlatformSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Which runner hosts the game.
enum class PlatformHost {
    /// The headless runner and tests: links are recorded, never opened, and a shown ad closes by
    /// itself once its countdown is over.
    Headless,
    /// The windowed game: links go to the desktop's opener and an ad waits for its close button.
    Windowed,
};

/// Entry point to the platform services, configured once at boot by the runner. Until then (and in
/// tests) the host is Headless. Main thread only.
class Platform {
public:
    /// Call after Project::Load. Layers, each over the one before: assets/project.json's app
    /// identifier and development flag, `<dataDir>/settings.json` when there is one, the environment
    /// variable QUENMOOR_ADS_KEY for the SDK key, then the runner's `options`. A malformed settings
    /// file is one error line and is ignored as a whole; the result is then false. Without an SDK key
    /// advertising is off, which is one information line (no warning): nothing is wrong.
    static bool Configure(PlatformHost host, const std::string& dataDir,
                          const PlatformOverrides& options = {});

    static PlatformHost Host();
    /// The running app's identifier, e.g. "com.brackenholt.quenmoor".
    static const std::string& AppIdentifier();
    /// Whether this is a development build (on by default in debug builds, off in release builds).
    static bool IsDevelopmentBuild();
    /// Failure injection and the SDK key for the advertising SDK.
    static const AdSettings& Ads();
    /// The address format of the promoted-app list from the settings, or nothing when they name
    /// none (the scene's own address then holds).
    static const std::optional<std::string>& PromoListURL();

    /// The link opener: real for a windowed host, record-only otherwise; it logs to engine::Log.
    static LinkOpener& Links();
    /// Opens a link with the system (see LinkOpener for what is allowed); false when refused.
    static bool OpenURL(std::string_view link);

    /// The HTTP client shared by the whole process; `co_await` its operations (HttpAwait.h).
    static HttpClient& Http();

    /// Forgets the configuration: headless host, default ad and promo settings, a fresh link recorder.
    /// Tests.
    static void Reset();
};

}  // namespace engine
