// Opens links in the desktop's browser or mail program, for the game's store, mail and web buttons.
#pragma once

#include "engine/platform/PlatformLog.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Hands http, https, mailto and market links to the desktop opener (`xdg-open`) and refuses every
/// other link with a warning. A `market://details?id=X` link becomes the store's web page, since a
/// desktop has no store app. The link travels as one program argument, never through a shell; the
/// opener is not waited for. In record-only mode (tests, the headless runner) the links that would
/// have been opened are kept instead. Used from the main thread.
class LinkOpener {
public:
    enum class Mode { Open, RecordOnly };

    /// `log` receives an info line per opened link and a warning per refused one.
    explicit LinkOpener(Mode mode, PlatformLogSink log = {});

    /// Opens (or records) the link. False when the link was refused or the opener could not start.
    bool Open(std::string_view link);

    /// The links handed on in record-only mode, after the market mapping, oldest first.
    const std::vector<std::string>& RecordedLinks() const { return recorded; }

private:
    void Write(PlatformLogLevel level, std::string_view text) const;
    bool StartDesktopOpener(const std::string& link) const;

    Mode mode;
    PlatformLogSink log;
    std::vector<std::string> recorded;
};

}  // namespace engine
