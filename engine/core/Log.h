// The engine log: one line per message to standard error and to an in-memory sink.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// Process-wide log. Texts that the game quotes are written verbatim, with no prefix in the sink.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Every line since the last Clear, oldest first.
    static const std::vector<LogLine>& Lines();
    static void Clear();
    /// Whether lines are also printed to standard error (on by default).
    static void SetEcho(bool echo);
    /// Number of lines at or above a level, for tests and the runner's exit status.
    static int Count(LogLevel atLeast);
    static const char* LevelName(LogLevel level);
};

}  // namespace engine
