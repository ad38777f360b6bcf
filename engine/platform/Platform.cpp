// Process-wide platform state and the boot-time layering of settings.
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/Project.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
namespace {

// Keeps the process-wide platform state in one function-local static and fills it at boot.
// Configure gathers the settings file, the environment and the runner's options into a single
// PlatformOverrides, writes the identity values into Project and the rest into the state that the
// getters read. Calls before Configure still work: the host is then headless and Links makes its
// opener on first use. Nothing here takes a lock, so the state relies on main-thread use.
constexpr const char* sdkKeyVariable = "QUENMOOR_ADS_KEY";

struct PlatformState {
    PlatformHost host = PlatformHost::Headless;
    AdSettings ads;
    std::optional<std::string> promoListURL;
    std::unique_ptr<LinkOpener> links;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

void ToEngineLog(PlatformLogLevel level, std::string_view text) {
    Log::Write(level == PlatformLogLevel::Warning ? LogLevel::Warning : LogLevel::Info, text);
}

std::unique_ptr<LinkOpener> MakeLinks(PlatformHost host) {
    const auto mode = host == PlatformHost::Windowed ? LinkOpener::Mode::Open : LinkOpener::Mode::RecordOnly;
    return std::make_unique<LinkOpener>(mode, ToEngineLog);
}

PlatformOverrides FromEnvironment() {
    PlatformOverrides values;
    // A variable set to empty text counts as unset; otherwise it would be merged as a present
    // value and replace the file's key.
    if (const char* key = std::getenv(sdkKeyVariable); key && *key) values.adSdkKey = key;
    return values;
}

}  // namespace

bool Platform::Configure(PlatformHost host, const std::string& dataDir, const PlatformOverrides& options) {
    PlatformOverrides layered;
    bool ok = true;
    if (!dataDir.empty()) {
        std::string error;
        const std::string file = (std::filesystem::path(dataDir) / "settings.json").string();
        // On failure `layered` is still empty, so the environment and the options apply as if
        // there were no file.
        if (!ReadSettingsFile(file, layered, error)) {
            Log::Error(error + "; the settings file is ignored");
            ok = false;
        }
    }
    // The merge order is the precedence: a key from the environment replaces the file's, and one
    // in `options` replaces both.
    layered.MergeFrom(FromEnvironment());
    layered.MergeFrom(options);

    ProjectSettings& project = Project::Mutable();
    // Only values that some layer set are written, so what Project already holds survives. Reset
    // does not undo these two writes.
    if (layered.appIdentifier) project.appIdentifier = *layered.appIdentifier;
    if (layered.developmentBuild) project.developmentBuild = *layered.developmentBuild;

    PlatformState& state = State();
    state.host = host;
    // Unlike the Project values, the ad settings restart from their defaults, so a second
    // Configure keeps nothing from the first.
    state.ads = AdSettings{};
    state.ads.loadsFail = layered.adLoadsFail.value_or(false);
    state.ads.showsFail = layered.adShowsFail.value_or(false);
    state.ads.sdkKey = layered.adSdkKey.value_or(std::string());
    state.promoListURL = layered.promoListURL;
    // This destroys the previous opener, so a reference obtained from Links() must not be kept
    // across Configure or Reset.
    state.links = MakeLinks(host);
    // A desktop player who configured nothing has simply no advertising: say so once, calmly.
    if (state.ads.sdkKey.empty()) {
        Log::Info(std::string(
                      "Advertising is off (no SDK key configured; set \"ads.sdkKey\" in settings.json or ") +
                  sdkKeyVariable + " to turn it on)");
    }
    return ok;
}

PlatformHost Platform::Host() {
    return State().host;
}
const std::string& Platform::AppIdentifier() {
    return Project::appIdentifier();
}
bool Platform::IsDevelopmentBuild() {
    return Project::developmentBuild();
}
const AdSettings& Platform::Ads() {
    return State().ads;
}
const std::optional<std::string>& Platform::PromoListURL() {
    return State().promoListURL;
}

LinkOpener& Platform::Links() {
    PlatformState& state = State();
    if (!state.links) state.links = MakeLinks(state.host);
    return *state.links;
}

bool Platform::OpenURL(std::string_view link) {
    return Links().Open(link);
}

HttpClient& Platform::Http() {
    // Built on the first call and left alone by Reset.
    static HttpClient client;
    return client;
}

void Platform::Reset() {
    PlatformState& state = State();
    state.host = PlatformHost::Headless;
    state.ads = AdSettings{};
    state.promoListURL.reset();
    state.links = MakeLinks(state.host);
}

}  // namespace engine
