// Where the game's data files live, and reading them.
#pragma once

#include <string>

namespace engine {

/// The asset folder: by default share/quenmoor beside the program's bin/ folder when the game is
/// installed, else assets/ of the source tree; the runners' --assets option moves it.
class Assets {
public:
    static void SetRoot(const std::string& root);
    static const std::string& Root();
    /// Root joined with a relative path such as "scenes/game.json".
    static std::string PathOf(const std::string& relative);
    /// Reads a whole file; false with `error` naming the file when it is missing or unreadable.
    static bool ReadText(const std::string& path, std::string& out, std::string& error);
};

}  // namespace engine
