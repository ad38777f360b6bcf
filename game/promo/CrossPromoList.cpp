// Parsing the promoted-app list: lines at CR or LF, fields at "," or ";".
#include "game/promo/CrossPromoList.h"

#include <algorithm>

namespace game {
namespace {

// Turns raw list text into records by using one splitter twice, first at line ends and then at the
// field separators inside each line. A line becomes a record only if it has a picture address and
// a valid package name; other non-empty lines are just counted, so one bad line does not cost the
// rest.
constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kFieldSeparators = ",;";

/// Calls `each` with every piece of `text` between separators, empty pieces included.
template <class Each>
void Split(std::string_view text, std::string_view separators, Each&& each) {
    while (true) {
        const std::size_t end = text.find_first_of(separators);
        // When no separator is left, end is npos and substr yields the whole remainder, so the
        // last piece is delivered before the return.
        each(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

bool IsPackageCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

}  // namespace

std::string CrossGame::GetUrl() const {
    return "market://details?id=" + bundle;
}

bool IsPackageName(std::string_view bundle) {
    return !bundle.empty() && std::all_of(bundle.begin(), bundle.end(), IsPackageCharacter);
}

CrossPromoList ParseCrossPromoList(std::string_view text) {
    CrossPromoList list;
    Split(text, kLineEnds, [&](std::string_view line) {
        // A CR LF pair leaves an empty piece between its two characters; it is dropped here
        // without counting as skipped.
        if (line.empty()) return;
        CrossGame game;
        int fields = 0;
        Split(line, kFieldSeparators, [&](std::string_view field) {
            ++fields;
            if (fields == 1) game.img = field;
            if (fields == 2) game.bundle = field;
            if (fields == 3) game.iosId = field;
        });
        if (fields < 2 || game.img.empty() || !IsPackageName(game.bundle)) {
            ++list.skippedLines;
            return;
        }
        list.games.push_back(std::move(game));
    });
    return list;
}

}  // namespace game
