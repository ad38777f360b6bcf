// In-memory log sink with echo to standard error.
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Keeps every message in one process-wide sink and, while echo is on, prints it to standard error
// too. The level helpers all go through Write; reading, counting and clearing work on the same
// stored lines.
struct Sink {
    std::vector<LogLine> lines;
    bool echo = true;
};

// Built on the first call, so logging already works during static initialisation elsewhere.
Sink& TheSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Sink& sink = TheSink();
    sink.lines.push_back({level, std::string(text)});
    if (sink.echo) {
        // The precision bounds the print, since a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
const std::vector<LogLine>& Log::Lines() {
    return TheSink().lines;
}
void Log::Clear() {
    TheSink().lines.clear();
}
void Log::SetEcho(bool echo) {
    TheSink().echo = echo;
}

int Log::Count(LogLevel atLeast) {
    int n = 0;
    // Relies on the enum's order: Warning counts warnings and errors, but not infos.
    for (const LogLine& line : TheSink().lines) n += line.level >= atLeast ? 1 : 0;
    return n;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace engine
