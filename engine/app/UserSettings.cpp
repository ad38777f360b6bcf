// settings.json: reading and rewriting the audio and graphics sections around the platform's keys.
#include "engine/app/UserSettings.h"

#include "engine/core/Assets.h"
#include "engine/core/Reflect.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Moves the player's settings between the UserSettings struct and two sections of a JSON file that
// other code also keeps keys in. Reading is lenient about what is absent and strict about what has
// the wrong type, so the caller fills the struct with defaults first. Writing loads the current
// document, swaps in the two sections and replaces the file through a temporary one, so a failure
// on the way leaves the old file in place. Other functions here turn a quality into a draw
// distance, a label and renderer settings.
constexpr std::array<const char*, 3> kQualityKeys{"low", "medium", "high"};

// An absent section is a success with `out` null, which callers test before reading keys.
// Otherwise `out` points into `doc` and is valid only while that document lives unchanged.
bool ReadSection(const Json& doc, const char* name, const std::string& where, const Json*& out,
                 std::string& error) {
    out = nullptr;
    const auto found = doc.find(name);
    if (found == doc.end()) return true;
    if (!found->is_object()) {
        error = where + name + ": expected an object";
        return false;
    }
    out = &*found;
    return true;
}

// An absent key leaves `out` as it was, so the caller's default stands. Only a JSON boolean is
// taken: 1 or "true" is an error.
bool ReadBool(const Json& section, const char* key, const std::string& where, bool& out, std::string& error) {
    const auto found = section.find(key);
    if (found == section.end()) return true;
    if (!found->is_boolean()) {
        error = where + key + ": expected true or false";
        return false;
    }
    out = found->get<bool>();
    return true;
}

}  // namespace

float DrawDistance(GraphicsQuality quality) {
    switch (quality) {
        case GraphicsQuality::Low:
            return 450.0f;
        case GraphicsQuality::High:
            return 1400.0f;
        case GraphicsQuality::Medium:
            break;
    }
    return 850.0f;
}

const char* QualityName(GraphicsQuality quality) {
    switch (quality) {
        case GraphicsQuality::Low:
            return "LOW";
        case GraphicsQuality::High:
            return "HIGH";
        case GraphicsQuality::Medium:
            break;
    }
    return "MEDIUM";
}

RenderQuality ToRenderQuality(const UserSettings& settings) {
    RenderQuality quality;
    quality.drawDistance = DrawDistance(settings.quality);
    quality.shadows = settings.shadows;
    return quality;
}

bool ReadUserSettings(const std::string& path, UserSettings& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    std::string text;
    if (!Assets::ReadText(path, text, error)) return false;
    // The last argument turns exceptions off; a syntax error comes back as a discarded value
    // instead, tested on the next line.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    const std::string where = path + ": ";
    const Json* audio = nullptr;
    const Json* graphics = nullptr;
    // Both sections are checked before a value is stored, so a "graphics" that is a list fails
    // with the volume still unread.
    if (!ReadSection(doc, "audio", where, audio, error) ||
        !ReadSection(doc, "graphics", where, graphics, error)) {
        return false;
    }
    if (audio) {
        const auto volume = audio->find("masterVolume");
        if (volume != audio->end()) {
            if (!volume->is_number()) {
                error = where + "audio.masterVolume: expected a number from 0 to 1";
                return false;
            }
            // A number out of range is pulled in, not refused: 1.5 becomes 1 and -0.2 becomes 0.
            out.masterVolume = std::clamp(volume->get<float>(), 0.0f, 1.0f);
        }
    }
    if (graphics) {
        const std::string at = where + "graphics.";
        if (!ReadBool(*graphics, "shadows", at, out.shadows, error) ||
            !ReadBool(*graphics, "fullscreen", at, out.fullscreen, error) ||
            !ReadBool(*graphics, "vsync", at, out.vsync, error)) {
            return false;
        }
        const auto quality = graphics->find("quality");
        if (quality != graphics->end()) {
            const std::string name = quality->is_string() ? quality->get<std::string>() : "";
            const auto known = std::find(kQualityKeys.begin(), kQualityKeys.end(), name);
            if (known == kQualityKeys.end()) {
                error = at + "quality: expected \"low\", \"medium\" or \"high\"";
                return false;
            }
            // The position in kQualityKeys is the enum's value: "medium" is found at 1, which is
            // GraphicsQuality::Medium. Reordering either one alone would change what saved files
            // mean.
            out.quality = static_cast<GraphicsQuality>(known - kQualityKeys.begin());
        }
    }
    return true;
}

bool WriteUserSettings(const std::string& path, const UserSettings& settings, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    Json doc = Json::object();
    if (fs::exists(path, ec)) {
        std::string text;
        if (!Assets::ReadText(path, text, error)) return false;
        doc = Json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            error = path + ": not a JSON object; left as it is";
            return false;
        }
    }
    // Only these two keys of the document are assigned; the rest go back out as they were parsed.
    doc["audio"] = {{"masterVolume", settings.masterVolume}};
    doc["graphics"] = {{"quality", kQualityKeys[static_cast<size_t>(settings.quality)]},
                       {"shadows", settings.shadows},
                       {"fullscreen", settings.fullscreen},
                       {"vsync", settings.vsync}};

    // Owner-only from its creation, whatever the umask, and whatever mode an existing file had: the
    // file may hold the ad SDK key. A name of this process's own keeps two instances apart.
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(temporary.c_str());  // left by a killed process that had this id
    // O_EXCL makes the open fail if the name exists again after the unlink, so an existing file is
    // never written into.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        error = temporary + ": cannot create (" + std::strerror(errno) + ")";
        return false;
    }
    const std::string text = doc.dump(2) + "\n";
    // A short write counts as a failure and is not resumed. The fsync comes before the rename so
    // that the new name does not point at data still missing from the disk.
    const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
                         ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                         ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when writing
    // failed; it can also report a late write error.
    if (::close(fd) != 0 || !written) {
        error = temporary + ": cannot write";
        fs::remove(temporary, ec);
        return false;
    }
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // readers see either the old file or the new one.
    fs::rename(temporary, path, ec);
    if (ec) {
        // The message is built before the remove below, which overwrites ec.
        error = path + ": cannot replace (" + ec.message() + ")";
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace engine
