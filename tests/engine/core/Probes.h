// Small behaviours for core tests: they record their hooks and carry fields of every codec kind.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/World.h"

#include <string>
#include <vector>

namespace quentest {

/// Every hook of every Probe lands here as "name:Hook".
std::vector<std::string>& Calls();

class Probe : public engine::Behaviour {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override;
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void Ping() { Record("Ping"); }
    engine::Routine Ticker();
    static void Reflect(engine::TypeBuilder<Probe>& t);

    std::string label = "probe";
    /// When set, the first Update instantiates this object.
    engine::Handle<engine::Object> spawn;
    int ticks = 0;

private:
    void Record(const char* hook) { Calls().push_back(label + ":" + hook); }
};

struct Record {
    int count = 0;
    std::string text;
    static void Reflect(engine::TypeBuilder<Record>& t);
};

enum class Kind { Rat = 0, Rabbit = 1 };

/// Fields of every supported kind, for loader and clone tests.
class Holder : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Holder>& t);
    int number = 0;
    float speed = 1;
    bool flag = false;
    std::string text;
    engine::Vector3 point{0};
    engine::Color tint{1};
    Kind kind = Kind::Rat;
    std::vector<int> list;
    Record record;
    std::vector<Record> records;
    engine::Handle<engine::Object> target;
    engine::Handle<Probe> probe;
    std::vector<engine::Handle<engine::Transform>> points;
};

}  // namespace quentest
