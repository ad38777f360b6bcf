// Field and method access by address, through the reflection registry.
#include "engine/app/FieldPath.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <charconv>

namespace engine {
namespace {

// Turns a textual address into a live component and then reads, writes or calls one of its members
// through the type registry. ParseFieldAddress makes the FieldAddress that the other entry points
// take, and each of them starts by finding the object by path and the component by type name.
// Field access goes through JSON: the field is converted to a JSON value, and any members after
// the field name are steps inside that value. Failures return false and leave a message in
// `error`.
bool Locate(World& world, const FieldAddress& address, Component*& component, std::string& error) {
    Object* object = world.FindPath(address.objectPath);
    if (!object) {
        error = "no object \"" + address.objectPath + "\"";
        return false;
    }
    // An unregistered type name leaves `type` null, so it ends in the same "has no component"
    // error as a component the object lacks.
    const TypeInfo* type = TypeRegistry::Get().Find(address.component);
    component = type ? object->GetComponent(*type) : nullptr;
    if (!component) {
        error = "\"" + address.objectPath + "\" has no component " + address.component;
        return false;
    }
    return true;
}

/// The addressed component and its field, or false with `error`.
bool LocateField(World& world, const FieldAddress& address, Component*& component, const FieldInfo*& field,
                 std::string& error) {
    if (!Locate(world, address, component, error)) return false;
    // `front()` needs a non-empty member list, which ParseFieldAddress guarantees by refusing
    // fewer than two parts.
    field = component->type()->FindField(address.members.front());
    if (!field) error = address.component + " has no field \"" + address.members.front() + "\"";
    return field != nullptr;
}

/// Steps into a JSON value by "key" or "[index]" members; null for a missing member or an index that
/// is not a number.
Json* Descend(Json& value, const std::string& member) {
    if (!member.empty() && member.front() == '[' && member.back() == ']') {
        size_t index = 0;
        const char* first = member.data() + 1;
        const char* last = member.data() + member.size() - 1;
        const auto [end, status] = std::from_chars(first, last, index);
        // All three tests are needed: "[]" has no digits, "[x]" does not convert, and "[2x]"
        // converts but stops before the bracket.
        if (first == last || status != std::errc() || end != last) return nullptr;
        return value.is_array() && index < value.size() ? &value[index] : nullptr;
    }
    // The `contains` test comes first because `operator[]` on a mutable JSON object would insert a
    // missing key as null instead of reporting it.
    return value.is_object() && value.contains(member) ? &value[member] : nullptr;
}

/// The node that the members after the field name lead to inside the field's value.
Json* NestedNode(Json& fieldValue, const FieldAddress& address, std::string& error) {
    Json* node = &fieldValue;
    // Starts at 1 because member 0 is the field itself; an address with a single member returns
    // the whole value.
    for (size_t i = 1; i < address.members.size() && node; ++i) {
        node = Descend(*node, address.members[i]);
        if (!node)
            error = "no member \"" + address.members[i] + "\" in " + address.component + "." +
                    address.members.front();
    }
    return node;
}

}  // namespace

bool ParseFieldAddress(const std::string& text, FieldAddress& out, std::string& error) {
    // The last slash separates the object from the component, so "A/B/Comp.hp" gives the path
    // "A/B" and leaves "Comp.hp". A slash in first place would mean an empty object path and is
    // refused.
    const size_t slash = text.rfind('/');
    if (slash == std::string::npos || slash == 0) {
        error = "expected Object/Component.member, got \"" + text + "\"";
        return false;
    }
    out.objectPath = text.substr(0, slash);
    std::string rest = text.substr(slash + 1);
    // "points[1].x" becomes members "points", "[1]", "x".
    std::vector<std::string> parts;
    std::string current;
    for (char c : rest) {
        if (c == '.' || c == '[') {
            // `current` is empty right after a "]", so the dot in "[1].x" adds no empty part.
            if (!current.empty()) parts.push_back(current);
            current.clear();
            if (c == '[') current.push_back('[');
        } else if (c == ']') {
            parts.push_back(current + "]");
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    // One part is the component and at least one more must name the field or method.
    // `out.objectPath` is already set when this fails.
    if (parts.size() < 2) {
        error = "expected Object/Component.member, got \"" + text + "\"";
        return false;
    }
    out.component = parts.front();
    out.members.assign(parts.begin() + 1, parts.end());
    return true;
}

bool ReadAddressedField(World& world, const FieldAddress& address, Json& out, std::string& error) {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
    if (!LocateField(world, address, component, field, error)) return false;
    // `write` produces a separate JSON value, so stepping into it does not touch the component;
    // `out` is assigned only once the whole path is found.
    Json value = field->write(static_cast<void*>(component));
    const Json* node = NestedNode(value, address, error);
    if (!node) return false;
    out = *node;
    return true;
}

bool WriteAddressedField(World& world, const FieldAddress& address, const Json& value, std::string& error) {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
    if (!LocateField(world, address, component, field, error)) return false;
    // A nested write patches the field's current value and reads the whole of it back.
    Json whole = address.members.size() > 1 ? field->write(static_cast<void*>(component)) : value;
    if (address.members.size() > 1) {
        // Every nested step must already exist in the current value, so a nested write replaces a
        // member but cannot add one.
        Json* node = NestedNode(whole, address, error);
        if (!node) return false;
        *node = value;
    }
    ReadContext ctx;
    ctx.where = address.objectPath + "/" + address.component + "." + address.members.front();
    if (!field->read(static_cast<void*>(component), whole, ctx)) {
        error = ctx.error;
        return false;
    }
    // References in a set command resolve against the live scene at once.
    for (PendingReference& ref : ctx.references) {
        Object* target = world.FindPath(ref.path);
        // `assign` can also refuse the object it is given, and that is reported with the same
        // message as a path that finds nothing.
        if (!target || !ref.assign(*target, ref.componentType)) {
            error = ref.where + ": reference \"" + ref.path + "\" not found";
            return false;
        }
    }
    return true;
}

bool CallAddressedMethod(World& world, const FieldAddress& address, const Json& argument,
                         std::string& error) {
    Component* component = nullptr;
    if (!Locate(world, address, component, error)) return false;
    // Methods use only the component lookup, and the first member is the method name.
    const MethodInfo* method = component->type()->FindMethod(address.members.front());
    if (!method) {
        error = address.component + " has no method \"" + address.members.front() + "\"";
        return false;
    }
    return method->call(static_cast<void*>(component), argument, error);
}

}  // namespace engine
