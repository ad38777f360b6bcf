// Name lookups on a loaded model.
#include "engine/render/ModelDefinition.h"

#include <algorithm>

namespace engine {
namespace {

// Finds parts and clips by exact name through one shared linear scan. The first match wins, and -1
// means no match, so callers must test the result before indexing with it.
template <typename Entry>
int IndexOfName(const std::vector<Entry>& entries, std::string_view name) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

int ModelDefinition::FindPart(std::string_view name) const {
    return IndexOfName(parts, name);
}

int ModelDefinition::FindClip(std::string_view name) const {
    return IndexOfName(clips, name);
}

}  // namespace engine
