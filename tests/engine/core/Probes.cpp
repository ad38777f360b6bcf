// Registration and hooks of the core tests' behaviours.
#include "tests/engine/core/Probes.h"

namespace quentest {

// The list is built on the first call, so it is usable whatever the order of static
// initialisation. It lives as long as the process, and nothing in this function empties it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void Probe::Update() {
    Record("Update");
    if (spawn) {
        engine::Object* copy = engine::World::Current().Instantiate(*spawn);
        // The label changes only after Instantiate returns, so a hook that runs during the call
        // still records under the copied label.
        copy->GetComponent<Probe>()->label = "spawned";
        // Clearing the handle keeps the next Update from making another copy.
        spawn.reset();
    }
}

// The loop has no end of its own, so the routine runs until it is stopped.
engine::Routine Probe::Ticker() {
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        ++ticks;
    }
}

// These strings are the names that scene JSON and StartCoroutine("Ticker") look up.
void Probe::Reflect(engine::TypeBuilder<Probe>& t) {
    t.Field("label", &Probe::label).Field("spawn", &Probe::spawn).Field("ticks", &Probe::ticks);
    t.Method("Ping", &Probe::Ping).Method("Ticker", &Probe::Ticker);
}

void Record::Reflect(engine::TypeBuilder<Record>& t) {
    t.Field("count", &Record::count).Field("text", &Record::text);
}

void Holder::Reflect(engine::TypeBuilder<Holder>& t) {
    t.Field("number", &Holder::number).Field("speed", &Holder::speed).Field("flag", &Holder::flag);
    t.Field("text", &Holder::text).Field("point", &Holder::point).Field("tint", &Holder::tint);
    t.Field("kind", &Holder::kind).Field("list", &Holder::list).Field("record", &Holder::record);
    t.Field("records", &Holder::records).Field("target", &Holder::target).Field("probe", &Holder::probe);
    t.Field("points", &Holder::points);
}

QUEN_REGISTER(Probe, engine::Behaviour);
QUEN_REGISTER(Record, void);
QUEN_REGISTER(Holder, engine::Behaviour);
// The initialiser runs the registration at static initialisation. The numbers must match the
// values of Kind.
const bool kKindNames = [] {
    engine::TypeRegistry::Get().AddEnum(typeid(Kind), {{"Rat", 0}, {"Rabbit", 1}});
    return true;
}();

}  // namespace quentest
