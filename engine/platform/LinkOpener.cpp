// Opens links in the desktop's browser or mail program, for the game's store, mail and web buttons.
#include "engine/platform/LinkOpener.h"

#include "engine/platform/LinkSyntax.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

// The browser build's desktop is the page's browser: the link opens in a new tab of its own, which gets
// no handle back to the game's page.
EM_JS(void, quen_open_in_browser, (const char* link),
      { window.open(UTF8ToString(link), '_blank', 'noopener'); });
#endif

namespace engine {

namespace {

#if !defined(__EMSCRIPTEN__)
constexpr std::string_view desktopOpener = "xdg-open";
#endif
constexpr std::string_view marketDetails = "//details?id=";
constexpr std::string_view storeDetails = "https://play.google.com/store/apps/details?id=";
// Links come from data files; a runaway one should not flood the log.
constexpr std::size_t longestLoggedLink = 200;

/// Either the link to hand to the desktop or the reason it is refused.
struct LinkDecision {
    std::string target;
    std::string refusal;
};

LinkDecision Decide(std::string_view link) {
    if (link.empty()) {
        return {{}, "the link is empty"};
    }
    if (HasControlCharacter(link)) {
        return {{}, "the link holds a control character"};
    }
    const std::optional<std::string> scheme = LinkScheme(link);
    if (!scheme) {
        return {{}, "the link has no scheme"};
    }
    const std::string_view rest = link.substr(scheme->size() + 1);
    if (*scheme == "http" || *scheme == "https") {
        if (!IsWebLink(link)) {
            return {{}, "the link has no host"};
        }
        return {std::string(link), {}};
    }
    if (*scheme == "mailto") {
        if (rest.empty()) {
            return {{}, "the mail link has no address"};
        }
        return {std::string(link), {}};
    }
    if (*scheme == "market") {
        if (!StartsWithIgnoringCase(rest, marketDetails) || rest.size() == marketDetails.size()) {
            return {{}, "only market://details?id=... links have a desktop page"};
        }
        return {std::string(storeDetails).append(rest.substr(marketDetails.size())), {}};
    }
    return {{}, "the scheme \"" + *scheme + "\" is not allowed"};
}

// Control characters are escaped so that a link cannot forge further log lines.
std::string Printable(std::string_view link) {
    std::string text;
    for (const char c : link.substr(0, longestLoggedLink)) {
        if (IsControlCharacter(c)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            text += escaped;
        } else {
            text += c;
        }
    }
    if (link.size() > longestLoggedLink) {
        text += "...";
    }
    return text;
}

}  // namespace

LinkOpener::LinkOpener(Mode openMode, PlatformLogSink logSink) : mode(openMode), log(std::move(logSink)) {}

bool LinkOpener::Open(std::string_view link) {
    LinkDecision decision = Decide(link);
    if (!decision.refusal.empty()) {
        Write(PlatformLogLevel::Warning,
              "Refused to open link \"" + Printable(link) + "\": " + decision.refusal);
        return false;
    }
    Write(PlatformLogLevel::Info, "Opening link \"" + Printable(decision.target) + "\"");
    if (mode == Mode::RecordOnly) {
        recorded.push_back(std::move(decision.target));
        return true;
    }
    return StartDesktopOpener(decision.target);
}

void LinkOpener::Write(PlatformLogLevel level, std::string_view text) const {
    if (log) {
        log(level, text);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

bool LinkOpener::StartDesktopOpener(const std::string& link) const {
#if defined(__EMSCRIPTEN__)
    quen_open_in_browser(link.c_str());
    return true;
#else
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The opener should not inherit signals the game happens to block.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    std::string program(desktopOpener);
    std::string argument = link;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (failure != 0) {
        Write(PlatformLogLevel::Warning,
              "Cannot start " + program + " for \"" + Printable(link) + "\": " + std::strerror(failure));
        return false;
    }
    // Some desktops keep the opener running as long as the browser; reap it on the side instead of
    // waiting, and only this child, so other waiters in the process are untouched.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return true;
#endif
}

}  // namespace engine
