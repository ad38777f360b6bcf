// Parsing quenmoor's options.
#include "engine/app/WindowedOptions.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

// Turns the command line into a WindowedOptions and supplies the help text and the default data
// folder. The parser walks argv once from the left, writes accepted values straight into the
// caller's struct and stops at the first fault, so options already read stay set after a failure.
// The help text is kept by hand beside the parser: an option added to one has to be added to the
// other. The data folder is worked out separately from the environment, and dataDir changes only
// when --data-dir is given.
const char* WindowedUsage() {
    return "usage: quenmoor [options]\n"
           "  --scene NAME        scene to start in (default: menu, or game until the menu exists)\n"
           "  --assets DIR        asset folder (default: share/quenmoor beside the program's bin/,\n"
           "                      else the source tree's assets/)\n"
           "  --data-dir DIR      folder of prefs.json and settings.json (default ~/.local/share/quenmoor)\n"
           "  --seed N            random seed (default 1)\n"
           "  --size WxH          window size in pixels (default 1280x720)\n"
           "  --fullscreen        start fullscreen (F11 toggles)\n"
           "  --script FILE       timed command script, as for quenmoor-sim\n"
           "  --frames N          run N frames of exactly 1/60 s, then exit\n"
           "  --screenshot FILE   write the last frame as a PNG (60 frames unless --frames says)\n"
           "  --dump FILE         at exit, write preferences, log lines and dumped fields as JSON\n"
           "  --autopilot         attract mode: the game plays itself until you touch a control\n"
           "  --start-times       print the steady clock's seconds when the context, the first scene\n"
           "                      and the first frame were ready (for measuring start-up)\n"
           "  --version           print the version and exit\n"
           "  --help              this text\n"
           "controls: mouse or touch on the on-screen controls, WASD or arrows to steer, Q/E to climb and\n"
           "dive, Shift to run, Space to jump, a gamepad likewise; F10 or Esc for settings, F11 fullscreen\n";
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
// /data/quenmoor; with neither variable it is a folder relative to the working directory.
std::string DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/quenmoor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/quenmoor";
    return "quenmoor-data";
}

// True with `help` or out.version set means that parsing stopped early at that option, so the
// caller tests these before using the rest. When an option is repeated the last value stands.
bool ParseWindowedOptions(int argc, char** argv, WindowedOptions& out, std::string& error, bool& help) {
    help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so "--scene --dump"
        // names a scene "--dump".
        const auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            target = argv[++i];
            return true;
        };
        const auto count = [&](int64_t& target) {
            std::string text;
            if (!value(text)) return false;
            char* end = nullptr;
            const long long n = std::strtoll(text.c_str(), &end, 10);
            // strtoll stops at the first character it cannot use, so "12x" leaves end on the x and
            // is refused. Zero is refused too, which keeps frames == 0 free to mean no limit.
            if (text.empty() || *end != '\0' || n <= 0) {
                error = arg + ": expected a positive whole number, got \"" + text + "\"";
                return false;
            }
            target = n;
            return true;
        };
        int64_t number = 0;
        if (arg == "--help" || arg == "-h") {
            help = true;
            // Returns at once: arguments after this one are not looked at, not even unknown ones.
            return true;
        } else if (arg == "--version") {
            out.version = true;
            return true;
        } else if (arg == "--scene") {
            if (!value(out.scene)) return false;
        } else if (arg == "--assets") {
            if (!value(out.assetsDir)) return false;
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (arg == "--script") {
            if (!value(out.scriptFile)) return false;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshotFile)) return false;
        } else if (arg == "--dump") {
            if (!value(out.dumpFile)) return false;
        } else if (arg == "--seed") {
            if (!count(number)) return false;
            out.seed = static_cast<uint64_t>(number);
        } else if (arg == "--frames") {
            if (!count(out.frames)) return false;
        } else if (arg == "--autopilot") {
            out.autopilot = true;
        } else if (arg == "--start-times") {
            out.startTimes = true;
        } else if (arg == "--fullscreen") {
            out.fullscreen = true;
        } else if (arg == "--size") {
            std::string text;
            if (!value(text)) return false;
            int w = 0, h = 0;
            char tail = 0;
            // The extra %c catches trailing text: "1280x720" converts two items and passes,
            // "1280x720p" converts three and "1280" one, so both fail. The size is stored only
            // once both numbers are known to be positive.
            if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0) {
                error = "--size: expected WxH, got \"" + text + "\"";
                return false;
            }
            out.width = w;
            out.height = h;
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    // Done after the loop so that --frames counts whether it stands before or after --screenshot.
    // Without a frame count there would be no last frame to save.
    if (!out.screenshotFile.empty() && out.frames == 0) out.frames = 60;
    return true;
}

}  // namespace engine
