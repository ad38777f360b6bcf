// The windowed game's boot, frame loop and shutdown.
#include "engine/app/WindowedGame.h"

#include "engine/app/AutopilotSwitch.h"
#include "engine/app/LoadingNotice.h"
#include "engine/app/RunnerInput.h"
#include "engine/app/Sanitizers.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/SdlInput.h"
#include "engine/app/SdlWindow.h"
#include "engine/app/SettingsPanel.h"
#include "engine/app/StartTimes.h"
#include "engine/app/StopSignals.h"
#include "engine/app/UserSettings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderLog.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Screen.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Boots a session in a fixed order, runs frames until something asks to stop, then saves and
// reports. Boot reads the settings before it opens the window because they decide fullscreen,
// vsync, quality and volume, and makes the world after the window and renderer because its
// callbacks reach both. Player changes then flow from the panel or F11 through Apply into the
// sound, the renderer and the window, and through SaveSettings to disk. Stop requests meet in
// quit_, tested between frames, while ok_ records failure and decides the exit code.
constexpr float kFixedFrame = 1.0f / 60.0f;
// After a two-second stall the world advances by 0.1 s, not by 2 s in one step.
constexpr float kLongestFrame = 0.1f;

// A scene named in the options wins without a check that it exists. Otherwise the first of menu
// and game with a file under the asset root is taken, then demo, so the root has to be set before
// this is called.
std::string StartScene(const WindowedOptions& options) {
    if (!options.scene.empty()) return options.scene;
    for (const char* name : {"menu", "game"}) {
        std::error_code error;
        if (std::filesystem::exists(Assets::PathOf(std::string("scenes/") + name + ".json"), error))
            return name;
    }
    return "demo";
}

// Returns false so that Boot can report and leave in one statement.
bool Fail(const std::string& what) {
    Log::Error(what);
    std::fprintf(stderr, "quenmoor: %s\n", what.c_str());
    return false;
}

/// Everything that lives as long as the window: created in order, torn down in reverse, the world
/// before the renderer and the renderer before the GL context.
class Session {
public:
    // Members are built in declaration order, so fields_ exists by the time it is passed to
    // script_. The options are held by reference and must outlive the session.
    explicit Session(const WindowedOptions& options)
        : options_(options), script_(fields_), startTimes_(options.startTimes) {}
    ~Session() {
        // The route's callback captures this session and uses its window, so it is cleared before
        // anything is torn down.
        RunnerInput::SetPointerRoute({});
        // Reset by hand because members are otherwise destroyed only after this body ends, which
        // would put the window's end after SDL_Quit.
        world_.reset();
        renderer_.reset();
        input_.reset();
        window_.reset();
        SetRenderWarningSink(nullptr);
#if !defined(QUEN_ADDRESS_SANITIZER)
        SDL_Quit();
#endif
    }

    int Run();

private:
    bool Boot();
    void Frame(int64_t frame, float dt);
    void PumpEvents();
    void Apply(const UserSettings& settings);
    void SaveSettings();
    void ShowLoading();
    // Read anew at each call, since a resize changes both sizes and they can differ from each
    // other on high-density displays.
    WindowGeometry Geometry() const {
        return {window_->WindowSize(), window_->DrawableSize()};
    }

    const WindowedOptions& options_;
    std::string dataDir_;
    UserSettings settings_;
    Json fields_ = Json::object();
    ScriptPlayer script_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<World> world_;
    // Lives in world_ and is not owned here; null until Boot has created the panel.
    SettingsPanel* panel_ = nullptr;
    // Set by Apply and cleared by SaveSettings, so that closing an untouched panel does not
    // rewrite the file.
    bool settingsChanged_ = false;
    bool quit_ = false;
    bool ok_ = true;
    int64_t frames_ = 0;
    double time_ = 0.0;
    std::string error_;
    // When the sound device opened, and the seconds from then to the start of each frame: where a
    // frame's sounds begin in a recording of the device's output (OpenAL's wave writer).
    std::chrono::steady_clock::time_point soundOpened_;
    std::vector<double> frameSoundTimes_;
    StartTimes startTimes_;
};

bool Session::Boot() {
    startTimes_.Mark("boot");
    if (!options_.assetsDir.empty()) Assets::SetRoot(options_.assetsDir);
    if (!Project::Load()) return Fail("project settings could not be read");
    dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code made;
    std::filesystem::create_directories(dataDir_, made);
    // A broken settings file is reported and ignored as a whole, as the platform does with its part.
    if (!Platform::Configure(PlatformHost::Windowed, dataDir_))
        Log::Warning("settings.json: platform settings ignored");
    std::string why;
    if (!ReadUserSettings(dataDir_ + "/settings.json", settings_, why)) Log::Warning(why);
    Prefs::Open(dataDir_);
    Random::InitState(options_.seed);
    Time::Reset();
    if (!script_.Load(options_.scriptFile, why)) return Fail(why);

    // Has to precede SDL's start, when SDL would otherwise install its own handlers for SIGINT and
    // SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A finger is a pointer of its own, never also the mouse, and the mouse is never a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    CatchStopSignals();
    // With a fixed number of frames vsync is off whatever the settings say, so the run does not
    // wait for the display. The command line can add fullscreen but not take it away, and does not
    // alter settings_.
    window_ = SdlWindow::Open("Quenmoor", options_.width, options_.height,
                              settings_.fullscreen || options_.fullscreen,
                              settings_.vsync && options_.frames == 0, why);
    if (!window_) return Fail(why);
    startTimes_.Mark("context");
    // Controllers are welcome but not needed.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Info(std::string("no game controllers: ") + SDL_GetError());
    input_ = std::make_unique<SdlInput>();
    // Installed before the renderer is created, so warnings raised during its creation reach the
    // log too.
    SetRenderWarningSink([](std::string_view text) { Log::Warning(text); });
    auto renderer = SceneRenderer::Create();
    if (!renderer) return Fail(renderer.Error());
    renderer_ = std::move(renderer).Value();
    renderer_->SetQuality(ToRenderQuality(settings_));
    Audio::OpenDevice();
    soundOpened_ = std::chrono::steady_clock::now();
    AudioListener::SetVolume(settings_.masterVolume);

    world_ = std::make_unique<World>();
    const glm::ivec2 drawable = window_->DrawableSize();
    RunnerInput::Prepare(*world_, drawable.x, drawable.y);
    RunnerInput::SetPointerRoute([this](PointerPhase phase, int id, float x, float y) {
        SdlInput::PushPointer(phase, id, x, y, Geometry());
    });
    world_->GetSystem<LoadingNotice>().show = [this] { ShowLoading(); };
    panel_ = &SettingsPanel::Create(*world_, settings_);
    // Apply uses the renderer and the window, both of which exist by now.
    panel_->changed = [this](const UserSettings& s) { Apply(s); };
    panel_->closed = [this](const UserSettings&) { SaveSettings(); };

    // Drawn and swapped before the load, which keeps this thread from drawing until it returns.
    ShowLoading();
    startTimes_.Mark("notice");
    const std::string scene = StartScene(options_);
    if (!world_->LoadSceneNow(scene)) return Fail("scene \"" + scene + "\" could not be loaded");
    startTimes_.Mark("scene");
    if (options_.autopilot && !StartAutopilot(*world_)) return Fail("the autopilot could not be started");
    return true;
}

void Session::ShowLoading() {
    const glm::ivec2 size = window_->DrawableSize();
    renderer_->RenderNotice("Loading\u2026", size.x, size.y);
    window_->Swap();
}

void Session::Apply(const UserSettings& settings) {
    settings_ = settings;
    settingsChanged_ = true;
    AudioListener::SetVolume(settings.masterVolume);
    renderer_->SetQuality(ToRenderQuality(settings));
    // Apply runs for every kind of change, so the comparison keeps a volume change from touching
    // the window mode.
    if (window_->fullscreen() != settings.fullscreen) window_->SetFullscreen(settings.fullscreen);
}

void Session::SaveSettings() {
    if (!settingsChanged_) return;
    // Cleared before the write: a failed one is logged and not tried again until another change
    // sets the flag.
    settingsChanged_ = false;
    std::string why;
    if (!WriteUserSettings(dataDir_ + "/settings.json", settings_, why)) Log::Warning(why);
}

void Session::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quit_ = true;
        // Key repeats are skipped, or holding F11 would keep flipping the mode.
        if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11) {
            UserSettings toggled = settings_;
            // Starts from the window's state, not the saved setting. After --fullscreen with the
            // setting off, the window is fullscreen, so the first F11 goes to windowed as
            // expected.
            toggled.fullscreen = !window_->fullscreen();
            Apply(toggled);
            SaveSettings();
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The drawable size is in pixels, the unit rendering uses; the event itself carries
            // the window's size.
            const glm::ivec2 drawable = window_->DrawableSize();
            Screen::SetSize(drawable.x, drawable.y);
        }
        // Events handled above are passed on as well, after a resize has been applied to Screen.
        input_->Handle(event, Geometry());
    }
    // The signal handler only sets a flag, so it is looked at here once a frame and the current
    // frame still finishes.
    if (StopRequested()) quit_ = true;
}

void Session::Frame(int64_t frame, float dt) {
    // Runs before the events and the step. On failure the frame is abandoned, so frames_ and time_
    // still describe the last frame stepped.
    if (!script_.BeforeFrame(*world_, frame, time_, error_)) {
        ok_ = false;
        quit_ = true;
        return;
    }
    PumpEvents();
    world_->Step(dt);
    if (world_->quitRequested()) quit_ = true;
    frames_ = frame;
    // Added after the step, so the script sees the time at which a frame starts: 0 for frame 1,
    // 1/60 s for frame 2 with fixed frames.
    time_ += dt;
    const glm::ivec2 size = window_->DrawableSize();
    renderer_->Render(*world_, size.x, size.y);
    // Taken before the swap, after which the back buffer's content is undefined. A run that quits
    // early never reaches this frame and saves no picture.
    if (!options_.screenshotFile.empty() && frame == options_.frames) {
        const auto saved = SaveScreenshot(options_.screenshotFile, size.x, size.y);
        if (!saved) {
            Fail(saved.Error());
            ok_ = false;
        }
    }
    window_->Swap();
    if (startTimes_.enabled() && frame == 1) {
        // Shown means drawn: the rasteriser may still be busy with the frame after the swap returns.
        glFinish();
        startTimes_.Mark("frame");
        startTimes_.Print();
    }
}

int Session::Run() {
    ok_ = Boot();
    if (ok_) {
        using Clock = std::chrono::steady_clock;
        Clock::time_point last = Clock::now();
        for (int64_t frame = 1; !quit_ && (options_.frames == 0 || frame <= options_.frames); ++frame) {
            const Clock::time_point now = Clock::now();
            if (options_.frames > 0)
                frameSoundTimes_.push_back(std::chrono::duration<double>(now - soundOpened_).count());
            const float elapsed = std::chrono::duration<float>(now - last).count();
            last = now;
            // Frame 1 has no earlier frame to measure from and takes 1/60 s. Later an elapsed 0.02
            // s is used as it is and 0.25 s becomes 0.1 s; with a frame count every step is 1/60
            // s, so game time does not depend on the machine's speed.
            const float dt =
                options_.frames > 0 || frame == 1 ? kFixedFrame : std::clamp(elapsed, 0.0f, kLongestFrame);
            Frame(frame, dt);
        }
        if (ok_ && !script_.AtEnd(*world_, error_)) ok_ = false;
        if (!error_.empty()) std::fprintf(stderr, "quenmoor: %s\n", error_.c_str());
        Prefs::Save();
        // Closing calls back into SaveSettings; the call below then writes only if a change is
        // still pending.
        if (panel_ && panel_->IsOpen()) panel_->Close();
        SaveSettings();
    }
    // Written after a failed boot too, in which case world_ can still be null.
    if (!options_.dumpFile.empty()) {
        std::ofstream out(options_.dumpFile);
        Json document = DumpDocument(world_.get(), ok_, frames_, time_, fields_, error_);
        if (options_.frames > 0) document["frameSoundTimes"] = frameSoundTimes_;
        out << document.dump(2) << "\n";
        if (!out) {
            std::fprintf(stderr, "quenmoor: cannot write %s\n", options_.dumpFile.c_str());
            ok_ = false;
        }
    }
    return ok_ ? 0 : 1;
}

}  // namespace

int RunWindowedGame(const WindowedOptions& options) {
    Session session(options);
    return session.Run();
}

}  // namespace engine
