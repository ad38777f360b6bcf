// The player's settings (volume, fullscreen, graphics quality), kept in settings.json in the data folder.
#pragma once

#include "engine/render/RenderQuality.h"

#include <string>

namespace engine {

enum class GraphicsQuality { Low = 0, Medium = 1, High = 2 };

/// What the settings panel changes. Separate from the preference store (prefs.json), which holds the
/// game's progress.
struct UserSettings {
    /// Master volume, 0-1. Default 1.
    float masterVolume = 1.0f;
    bool fullscreen = false;
    /// Decides the draw distance. Default Medium.
    GraphicsQuality quality = GraphicsQuality::Medium;
    /// Soft shadows under creatures and the owl. Default on.
    bool shadows = true;
    /// Frames wait for the display's refresh. Default on; off shows frames as fast as they are drawn.
    bool vsync = true;
};

/// The quality's draw distance in units: low 450, medium 850, high 1400.
float DrawDistance(GraphicsQuality quality);
/// "LOW", "MEDIUM", "HIGH".
const char* QualityName(GraphicsQuality quality);
/// The renderer's settings for these user settings.
RenderQuality ToRenderQuality(const UserSettings& settings);

/// Reads the "audio" and "graphics" sections of a settings file:
///   {"audio": {"masterVolume": 0-1}, "graphics": {"quality": "low"|"medium"|"high", "shadows": bool,
///    "fullscreen": bool, "vsync": bool}}
/// Other keys belong to the platform services and are left alone. A missing file or key keeps the
/// value in `out`. A malformed section is false with `error` naming the file and key; `out` then keeps
/// the values read before the fault.
bool ReadUserSettings(const std::string& path, UserSettings& out, std::string& error);

/// Writes the two sections into the file and keeps every other key as it was (the platform's app
/// identifier, development flag and ad settings). Written to a temporary file and renamed over the old
/// one; the file keeps its permissions, a new one is readable by its owner only since it may come to
/// hold the ad SDK key. A file that is not a JSON object is left untouched: false with `error`.
bool WriteUserSettings(const std::string& path, const UserSettings& settings, std::string& error);

}  // namespace engine
