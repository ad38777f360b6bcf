// Calling scene-bound methods through the reflection registry, and reading them from scene files.
#include "engine/ui/BoundEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// Invoke looks up each binding's type and method by name at the moment of the call, finds that
// component on the target and passes it the stored argument; a failed step is logged and the next
// binding still runs. The codec checks the same names while reading, so a misspelt type or method
// fails there instead of at the first click. Remap redirects the targets when the event is cloned.
std::string Describe(const MethodBinding& binding) {
    const Object* target = binding.target.get();
    return (target ? target->Path() : std::string("(missing object)")) + " " + binding.component + "." +
           binding.method;
}

void Call(const MethodBinding& binding) {
    Object* target = binding.target.get();
    if (!target) {
        Log::Error("UI binding " + Describe(binding) + ": the target object is gone");
        return;
    }
    const TypeInfo* type = TypeRegistry::Get().Find(binding.component);
    // Each lookup yields null when the one before it failed, so a single test below covers them.
    Component* component = type ? target->GetComponent(*type) : nullptr;
    const MethodInfo* method = type ? type->FindMethod(binding.method) : nullptr;
    if (!component || !method) {
        Log::Error("UI binding " + Describe(binding) + ": the object has no such component");
        return;
    }
    std::string error;
    if (!method->call(static_cast<void*>(component), binding.argument, error)) {
        Log::Error("UI binding " + Describe(binding) + ": " + error);
    }
}

bool ReadBinding(MethodBinding& out, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected {\"target\", \"component\", \"method\"}");
    for (const auto& [key, value] : j.items()) {
        // Refusing unknown keys reports a misspelt "argument", which would otherwise be dropped
        // silently because it is optional.
        if (key != "target" && key != "component" && key != "method" && key != "argument") {
            return ctx.Fail("unknown key \"" + key + "\"");
        }
    }
    if (!j.contains("target") || j["target"].is_null()) return ctx.Fail("needs a \"target\"");
    if (!Codec<Handle<Object>>::Read(out.target, j["target"], ctx)) return false;
    if (!j.contains("component") || !Codec<std::string>::Read(out.component, j["component"], ctx)) {
        return ctx.Fail("needs a \"component\" type name");
    }
    if (!j.contains("method") || !Codec<std::string>::Read(out.method, j["method"], ctx)) {
        return ctx.Fail("needs a \"method\" name");
    }
    const TypeInfo* type = TypeRegistry::Get().Find(out.component);
    if (!type || !type->isInstance) return ctx.Fail("unknown component type \"" + out.component + "\"");
    if (!type->FindMethod(out.method)) {
        return ctx.Fail(out.component + " has no registered method \"" + out.method + "\"");
    }
    // A missing argument becomes null, which Write leaves out again.
    out.argument = j.value("argument", Json());
    return true;
}

}  // namespace

void BoundEvent::Invoke() {
    // Copied: a bound method may change this button's bindings.
    const std::vector<MethodBinding> calls = bindings;
    for (const MethodBinding& binding : calls) Call(binding);
    // Named through the base class because this Invoke hides it; a plain Invoke() would call
    // itself.
    UiEvent<>::Invoke();
}

bool Codec<BoundEvent>::Read(BoundEvent& out, const Json& j, ReadContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected an array of method bindings");
    // Sized once: pending references keep the addresses of the targets.
    out.bindings.assign(j.size(), MethodBinding{});
    const std::string where = ctx.where;
    for (size_t i = 0; i < j.size(); ++i) {
        // Built from the saved prefix each time, so "onClick" becomes "onClick[0]" and then
        // "onClick[1]" instead of growing.
        ctx.where = where + "[" + std::to_string(i) + "]";
        if (!ReadBinding(out.bindings[i], j[i], ctx)) return false;
    }
    ctx.where = where;
    return true;
}

Json Codec<BoundEvent>::Write(const BoundEvent& event) {
    Json out = Json::array();
    for (const MethodBinding& b : event.bindings) {
        Json entry = {{"target", Codec<Handle<Object>>::Write(b.target)},
                      {"component", b.component},
                      {"method", b.method}};
        if (!b.argument.is_null()) entry["argument"] = b.argument;
        out.push_back(std::move(entry));
    }
    return out;
}

void Codec<BoundEvent>::Remap(BoundEvent& event, const CloneMap& map) {
    for (MethodBinding& b : event.bindings) Codec<Handle<Object>>::Remap(b.target, map);
}

}  // namespace engine
