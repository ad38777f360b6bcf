// The command line of quenmoor, the windowed game.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct WindowedOptions {
    /// Scene to start in; empty: "menu" when it exists, else "game", else "demo".
    std::string scene;
    /// Asset folder; empty: Assets' default (the installed share/quenmoor, else the source tree's).
    std::string assetsDir;
    /// Folder of prefs.json and settings.json; empty: $XDG_DATA_HOME/quenmoor (or ~/.local/share/quenmoor).
    std::string dataDir;
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    /// --fullscreen: start fullscreen whatever settings.json says.
    bool fullscreen = false;
    std::string scriptFile;
    /// With frames: write the last frame to this PNG.
    std::string screenshotFile;
    /// Above 0: run this many frames of exactly 1/60 s each, then exit. 0: the real clock until closed.
    int64_t frames = 0;
    /// Write the runner's dump document here at exit (for comparing with quenmoor-sim).
    std::string dumpFile;
    /// --version: print the version line and exit.
    bool version = false;
    /// --autopilot: the game plays itself until a person touches a control.
    bool autopilot = false;
    /// --start-times: print when the context, the loading notice, the first scene and the first frame
    /// were ready (see StartTimes).
    bool startTimes = false;
};

/// Parses the options; false with `error` (or `help` set for --help; --version sets `out.version`).
/// --screenshot without --frames renders 60 frames.
bool ParseWindowedOptions(int argc, char** argv, WindowedOptions& out, std::string& error, bool& help);
const char* WindowedUsage();
/// The data folder: the option's, else the user's data home.
std::string DefaultDataDir();

}  // namespace engine
