// Storage of the process-wide clock.
#include "engine/core/Time.h"

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

}  // namespace engine
