// Progress of a general-form mission: what was killed, what is asked for, and who wants to know.
#pragma once

#include "engine/core/Event.h"
#include "game/core/NPCType.h"

#include <cstdint>
#include <map>

namespace game {

/// Listeners subscribe with AddListener and unsubscribe with RemoveListener on the two events;
/// assigning a callback to an event replaces its whole list at once.
class TaskController {
public:
    using Counts = std::map<NPCType, int32_t>;

    /// The mission is complete.
    engine::Event<> OnMissionComplited;
    /// The kill counts changed; the argument is the new `killed`.
    engine::Event<const Counts&> OnProgress;
    Counts killed;
    Counts request_to_kill;
};

}  // namespace game
