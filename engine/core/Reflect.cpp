// The type registry and field-by-field reading, writing and remapping.
#include "engine/core/Reflect.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstdio>

namespace engine {

// Keeps the registered types and uses their field lists to move object state to and from JSON.
// Registrations only queue up; the first lookup builds them into TypeInfo records and links each
// to its base. Reading, writing, remapping and name lookups then walk that base chain. Enumeration
// names sit in separate tables that take effect at once, without a build. The Codec functions at
// the end resolve object and component handles against the current world.
TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::AddPending(Pending pending) {
    pending_.push_back(std::move(pending));
    built_ = false;
}

void TypeRegistry::Build() {
    if (built_) return;
    // Set before the fill callbacks run, so a lookup made inside one returns instead of starting
    // the build again.
    built_ = true;
    std::vector<Pending> pending;
    // Taking the queue out first means a fill that registers another type does not disturb the
    // loop; AddPending clears built_, so the next lookup builds it.
    pending.swap(pending_);
    for (Pending& p : pending) {
        auto info = std::make_unique<TypeInfo>();
        info->name = p.name;
        info->type = p.type;
        p.fill(*info);
        byName_[info->name] = info.get();
        byType_[info->type] = info.get();
        types_.push_back(std::move(info));
    }
    // Bases are linked in a second pass because a derived type may be queued before its base.
    for (const Pending& p : pending) {
        TypeInfo* info = byType_[p.type];
        const auto base = byType_.find(p.base);
        // An unregistered base gives nullptr, and so does a type named as its own base, which
        // would otherwise make the chain walks endless.
        info->base = base != byType_.end() && base->second != info ? base->second : nullptr;
    }
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    Build();
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Build();
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

void TypeRegistry::AddEnum(std::type_index type, std::map<std::string, int> names, bool flags) {
    enums_[type] = std::move(names);
    flagEnums_[type] = flags;
}

bool TypeRegistry::IsEnumValue(std::type_index type, int value) {
    const auto names = enums_.find(type);
    if (names == enums_.end()) return true;
    int combined = 0;
    for (const auto& [name, named] : names->second) {
        if (named == value) return true;
        combined |= named;
    }
    // A flag value passes if it has no bit outside the named ones. With names 1, 2 and 4, combined
    // is 7: 5 passes, 8 fails, and 0 passes even without a name.
    return flagEnums_[type] && (value & ~combined) == 0;
}

const std::map<std::string, int>* TypeRegistry::EnumNames(std::type_index type) {
    const auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        // The type's own fields are searched before its base's, so a derived field hides a base
        // field of the same name.
        for (const FieldInfo& f : t->fields) {
            if (f.name == fieldName) return &f;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& methodName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const MethodInfo& m : t->methods) {
            if (m.name == methodName) return &m;
        }
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other) return true;
    }
    return false;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
    if (base) base->ForEachField(visit);
    for (const FieldInfo& f : fields) visit(f);
}

bool ReadFields(const TypeInfo& type, void* self, const Json& fields, ReadContext& ctx,
                const std::vector<std::string>& skipKeys) {
    const std::string where = ctx.where;
    for (const auto& [key, value] : fields.items()) {
        if (std::find(skipKeys.begin(), skipKeys.end(), key) != skipKeys.end()) continue;
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            // The previous field left its own key in ctx.where, so the owner's path is put back
            // before the error is worded.
            ctx.where = where;
            return ctx.Fail("unknown field \"" + key + "\"");
        }
        ctx.where = where + "." + key;
        // Stops at the first failure; fields read before it keep their new values in self.
        if (!field->read(self, value, ctx)) return false;
    }
    ctx.where = where;
    return true;
}

Json WriteFields(const TypeInfo& type, const void* self) {
    Json out = Json::object();
    // Base fields come first, so a derived field of the same name overwrites the base value in the
    // output.
    type.ForEachField([&](const FieldInfo& f) { out[f.name] = f.write(self); });
    return out;
}

void RemapFields(const TypeInfo& type, void* self, const CloneMap& map) {
    type.ForEachField([&](const FieldInfo& f) {
        if (f.remap) f.remap(self, map);
    });
}

Object* CodecFindObject(const std::string& path) {
    World* world = World::CurrentOrNull();
    return world ? world->FindPath(path) : nullptr;
}

std::string CodecObjectPath(const Object& object) {
    return object.Path();
}

Component* CodecFindComponent(Object& object, const std::string& typeName, bool (*accept)(Component*)) {
    const TypeInfo* wanted = typeName.empty() ? nullptr : TypeRegistry::Get().Find(typeName);
    // An unknown type name fails here; going on would treat it like an empty name and accept a
    // component of another type.
    if (!typeName.empty() && !wanted) return nullptr;
    for (const auto& c : object.components()) {
        if (wanted && !(c->type() && c->type()->IsA(*wanted))) continue;
        if (accept(c.get())) return c.get();
    }
    return nullptr;
}

std::string DescribeRange(double lowest, double highest) {
    char text[64];
    // Ten significant digits print 32-bit limits in full, such as 2147483647, where plain %g would
    // round to 2.14748e+09.
    std::snprintf(text, sizeof text, "%.10g to %.10g", lowest, highest);
    return text;
}

bool ParseColor(const std::string& text, Vector4& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque. "#FF800040" gives about (1, 0.502, 0,
    // 0.251).
    unsigned r = 0, g = 0, b = 0, a = 255;
    const int read = text.size() == 7 ? std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b)
                                      : std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a);
    if (read != (text.size() == 7 ? 3 : 4)) return false;
    out = Vector4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    return true;
}

}  // namespace engine
