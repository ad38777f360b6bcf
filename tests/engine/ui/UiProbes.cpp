// Registration and recording of the UI test behaviours.
#include "tests/engine/ui/UiProbes.h"

#include "engine/core/Object.h"

namespace quentest {

// Gives the probes one event list for the whole process, in which entries from different objects
// keep their order of arrival, and registers both behaviours so that scenes can name them.
std::vector<std::string>& PointerEvents() {
    static std::vector<std::string> events;
    return events;
}

void PointerProbe::Record(const char* what, engine::PointerEventData& e) {
    PointerEvents().push_back(object().name + ":" + what + "#" + std::to_string(e.pointerId));
    // Copied because the list keeps only text.
    last = e;
}

void Receiver::Reflect(engine::TypeBuilder<Receiver>& t) {
    t.Method("ChangeState", &Receiver::ChangeState).Method("Ping", &Receiver::Ping);
    t.Method("AddCoins", &Receiver::AddCoins);
}

QUEN_REGISTER_PLAIN(PointerProbe, engine::Behaviour);
QUEN_REGISTER(Receiver, engine::Behaviour);

}  // namespace quentest
