// The browser's main loop: the same game session as the desktop window, driven by the page's
// animation frames instead of a loop of its own, on a canvas, html5 events and IndexedDB.
#include "engine/app/LoadingNotice.h"
#include "engine/app/RunnerInput.h"
#include "engine/app/SettingsPanel.h"
#include "engine/app/UserSettings.h"
#include "engine/app/WindowedGame.h"
#include "engine/app/web/WebCanvas.h"
#include "engine/app/web/WebGamepad.h"
#include "engine/app/web/WebInput.h"
#include "engine/app/web/WebStorage.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderLog.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cstdio>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <memory>

namespace engine {
namespace {

constexpr float kLongestFrame = 0.1f;
/// Where the page's preloaded assets are mounted (scripts/web packs assets/ there).
constexpr const char* kWebAssetsDir = "/assets";
/// The persistent data folder (prefs.json, settings.json), kept in IndexedDB.
constexpr const char* kWebDataDir = "/data";
constexpr const char* kCanvas = "#canvas";

void Fail(const std::string& what) {
    Log::Error(what);
    std::fprintf(stderr, "quenmoor: %s\n", what.c_str());
    // The page shows the reason over the canvas.
    EM_ASM(
        {
            if (Module.showFailure) Module.showFailure(UTF8ToString($0));
        },
        what.c_str());
}

/// Everything the page keeps while it is open; it lives until the tab closes.
class WebSession {
public:
    explicit WebSession(const WindowedOptions& options)
        : options_(options), storage_(options.dataDir.empty() ? kWebDataDir : options.dataDir) {}

    /// One animation frame: waits for the stored data, boots once, then steps and draws.
    void Frame();
    /// Where the object at `path` is on the page, for the browser test's clicks; see quen_ui_centre.
    std::string UiCentre(const std::string& path) const;
    /// What the desktop does on the way out, done whenever the page is hidden (a tab switch, the
    /// phone's home button, a reload or close): the preference store and settings saved and stored.
    void Persist();

private:
    bool Boot();
    void Step(float dt);
    void Apply(const UserSettings& settings);
    void SaveSettings();
    void FollowCanvas();
    void ShowLoading();

    const WindowedOptions options_;
    WebStorage storage_;
    UserSettings settings_;
    std::unique_ptr<WebCanvas> canvas_;
    std::unique_ptr<WebInput> input_;
    WebGamepad gamepad_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<World> world_;
    SettingsPanel* panel_ = nullptr;
    /// A scene load held back one frame, so that the browser presents the loading notice first: it
    /// shows only what a frame has drawn once the frame's work is done.
    std::string heldScene_;
    bool settingsChanged_ = false;
    bool booted_ = false;
    bool failed_ = false;
    double lastTime_ = 0.0;
};

bool WebSession::Boot() {
    Assets::SetRoot(options_.assetsDir.empty() ? kWebAssetsDir : options_.assetsDir);
    if (!Project::Load()) {
        Fail("project settings could not be read");
        return false;
    }
    const std::string& dataDir = storage_.dir();
    if (!Platform::Configure(PlatformHost::Windowed, dataDir))
        Log::Warning("settings.json: platform settings ignored");
    std::string why;
    if (!ReadUserSettings(dataDir + "/settings.json", settings_, why)) Log::Warning(why);
    Prefs::Open(dataDir);
    Random::InitState(options_.seed);
    Time::Reset();

    canvas_ = WebCanvas::Open(kCanvas, why);
    if (!canvas_) {
        Fail(why);
        return false;
    }
    input_ = std::make_unique<WebInput>(kCanvas);
    SetRenderWarningSink([](std::string_view text) { Log::Warning(text); });
    auto renderer = SceneRenderer::Create();
    if (!renderer) {
        Fail(renderer.Error());
        return false;
    }
    renderer_ = std::move(renderer).Value();
    renderer_->SetQuality(ToRenderQuality(settings_));
    Audio::OpenDevice();
    AudioListener::SetVolume(settings_.masterVolume);

    world_ = std::make_unique<World>();
    const glm::ivec2 drawable = canvas_->DrawableSize();
    RunnerInput::Prepare(*world_, drawable.x, drawable.y);
    input_->SetScale(canvas_->pixelRatio(), drawable.y);
    world_->GetSystem<LoadingNotice>().show = [this] { ShowLoading(); };
    panel_ = &SettingsPanel::Create(*world_, settings_);
    panel_->changed = [this](const UserSettings& s) { Apply(s); };
    panel_->closed = [this](const UserSettings&) { SaveSettings(); };

    const std::string scene = options_.scene.empty() ? "menu" : options_.scene;
    if (!world_->LoadSceneNow(scene)) {
        Fail("scene \"" + scene + "\" could not be loaded");
        return false;
    }
    EM_ASM({
        if (Module.gameStarted) Module.gameStarted();
    });
    // The page cannot open fullscreen by itself; the player's first click or tap does it.
    if (settings_.fullscreen) canvas_->SetFullscreen(true);
    return true;
}

void WebSession::ShowLoading() {
    const glm::ivec2 size = canvas_->DrawableSize();
    renderer_->RenderNotice("Loading\u2026", size.x, size.y);
    // A load that has not started yet waits for the next frame; one under way (a scene that loads
    // another at once) cannot, and its notice is only drawn.
    if (world_->sceneLoadPending()) heldScene_ = world_->TakePendingScene();
}

void WebSession::Apply(const UserSettings& settings) {
    // Only a change of the setting asks: a player who left fullscreen with Escape stays out of it
    // while moving the volume slider.
    if (settings.fullscreen != settings_.fullscreen) canvas_->SetFullscreen(settings.fullscreen);
    settings_ = settings;
    settingsChanged_ = true;
    AudioListener::SetVolume(settings.masterVolume);
    renderer_->SetQuality(ToRenderQuality(settings));
}

void WebSession::SaveSettings() {
    if (!settingsChanged_) return;
    settingsChanged_ = false;
    std::string why;
    if (!WriteUserSettings(storage_.dir() + "/settings.json", settings_, why)) Log::Warning(why);
}

void WebSession::Persist() {
    if (!booted_ || failed_) return;
    Prefs::Save();
    SaveSettings();
    storage_.SyncIfChanged();
}

void WebSession::FollowCanvas() {
    if (!canvas_->Follow()) return;
    const glm::ivec2 drawable = canvas_->DrawableSize();
    Screen::SetSize(drawable.x, drawable.y);
    input_->SetScale(canvas_->pixelRatio(), drawable.y);
}

void WebSession::Step(float dt) {
    if (!heldScene_.empty()) {
        const std::string scene = std::move(heldScene_);
        heldScene_.clear();
        world_->LoadSceneNow(scene);
    }
    FollowCanvas();
    gamepad_.Poll();
    world_->Step(dt);
    // The frame that announced a load leaves its notice on the canvas.
    if (heldScene_.empty()) {
        const glm::ivec2 size = canvas_->DrawableSize();
        renderer_->Render(*world_, size.x, size.y);
    }
    storage_.SyncIfChanged();
}

void WebSession::Frame() {
    if (failed_) return;
    if (!booted_) {
        if (!storage_.Ready()) return;
        booted_ = true;
        if (!Boot()) {
            failed_ = true;
            return;
        }
        lastTime_ = emscripten_get_now();
        // The first frame steps the fixed 1/60 s, as the desktop's does.
        Step(1.0f / 60.0f);
        return;
    }
    const double now = emscripten_get_now();
    const float elapsed = static_cast<float>((now - lastTime_) / 1000.0);
    lastTime_ = now;
    Step(std::clamp(elapsed, 0.0f, kLongestFrame));
}

std::string WebSession::UiCentre(const std::string& path) const {
    Object* object = world_ ? world_->FindPath(path) : nullptr;
    if (!object) return {};
    const Vector2 centre = LayoutOf(*object).Centre();
    const float ratio = canvas_->pixelRatio();
    const float height = static_cast<float>(canvas_->DrawableSize().y);
    return Json{
        {"x", centre.x / ratio}, {"y", (height - centre.y) / ratio}, {"active", object->activeInHierarchy()}}
        .dump();
}

/// The page's one session, never freed: the page owns it until the tab closes.
WebSession* session = nullptr;

void RunFrame(void*) {
    session->Frame();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) session->Persist();
    return EM_FALSE;
}

}  // namespace

int RunWindowedGame(const WindowedOptions& options) {
    session = new WebSession(options);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, EM_TRUE);
    return 0;
}

}  // namespace engine

/// For the page's scripts (the browser test): the centre of the UI object at `path` in CSS pixels from
/// the canvas's top-left corner, and whether it is active, as {"x":..,"y":..,"active":..}; "" when the
/// object does not exist (or the game has not started).
extern "C" EMSCRIPTEN_KEEPALIVE const char* quen_ui_centre(const char* path) {
    static std::string answer;
    answer = engine::session ? engine::session->UiCentre(path) : std::string();
    return answer.c_str();
}
