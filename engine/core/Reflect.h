// Reflection: each component or record type registers its name, fields and callable methods once.
// The registry serves scene loading, Invoke and routines by name, button bindings and the runner.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

using Json = nlohmann::json;
class Object;

/// A reference met while reading fields, resolved after the whole scene or template is built.
struct PendingReference {
    std::string path;
    /// Component type name from the file, or empty for "the handle's own type".
    std::string componentType;
    /// Where the reference was written, for error lines.
    std::string where;
    /// Template root to resolve relative to first, or nullptr for scene paths.
    Object* templateRoot = nullptr;
    /// Assigns the found object's component (or the object); false if it has none of the wanted type.
    std::function<bool(Object&, const std::string& componentType)> assign;
};

/// State of one read: where we are (for error texts) and the references to resolve.
struct ReadContext {
    std::string where;
    std::string error;
    Object* templateRoot = nullptr;
    std::vector<PendingReference> references;

    bool Fail(const std::string& why) {
        if (error.empty()) error = where + ": " + why;
        return false;
    }
};

/// Maps originals to copies while cloning, so handles inside a copied tree point into the copy.
struct CloneMap {
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;
};

struct FieldInfo {
    std::string name;
    std::function<bool(void* self, const Json& value, ReadContext& ctx)> read;
    std::function<Json(const void* self)> write;
    /// Null when the field holds no handles.
    std::function<void(void* self, const CloneMap& map)> remap;
};

struct MethodInfo {
    std::string name;
    /// Calls the method; `argument` is null for methods without one. False with `error` set on a bad
    /// argument.
    std::function<bool(void* self, const Json& argument, std::string& error)> call;
    /// Set for methods that return a routine.
    std::function<Routine(void* self)> routine;
};

/// Per-frame, trigger and collision hooks a behaviour type may override.
enum HookBits : unsigned {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kTriggerEnterHook = 8,
    kTriggerStayHook = 16,
    kTriggerExitHook = 32,
    kCollisionEnterHook = 64,
    kAllHooks = 127
};

template <class T>
constexpr unsigned OverriddenHooks() {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        // A type that does not override a hook names it through Behaviour's own member.
        using FrameHookFn = void (Behaviour::*)();
        using TriggerHookFn = void (Behaviour::*)(Collider&);
        return (std::is_same_v<decltype(&T::FixedUpdate), FrameHookFn> ? 0u : kFixedUpdateHook) |
               (std::is_same_v<decltype(&T::Update), FrameHookFn> ? 0u : kUpdateHook) |
               (std::is_same_v<decltype(&T::LateUpdate), FrameHookFn> ? 0u : kLateUpdateHook) |
               (std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHookFn> ? 0u : kTriggerEnterHook) |
               (std::is_same_v<decltype(&T::OnTriggerStay), TriggerHookFn> ? 0u : kTriggerStayHook) |
               (std::is_same_v<decltype(&T::OnTriggerExit), TriggerHookFn> ? 0u : kTriggerExitHook) |
               (std::is_same_v<decltype(&T::OnCollisionEnter), void (Behaviour::*)(const Collision&)>
                    ? 0u
                    : kCollisionEnterHook);
    } else {
        return 0u;
    }
}

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// For component types.
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    /// Is a component of this type an instance of `type`?
    std::function<bool(const Component&)> isInstance;
    /// Which hooks the type overrides (HookBits), so the frame loop and physics skip the others.
    unsigned hooks = kAllHooks;

    /// Field or method of this type or a base type.
    const FieldInfo* FindField(const std::string& fieldName) const;
    const MethodInfo* FindMethod(const std::string& methodName) const;
    bool IsA(const TypeInfo& other) const;
    /// Visits every field of this type and its bases, base fields first.
    void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;
};

/// Every registered type. Registration runs lazily on first use, so static registrars in any order work.
class TypeRegistry {
public:
    static TypeRegistry& Get();
    const TypeInfo* Find(const std::string& name);
    const TypeInfo* Find(std::type_index type);
    template <class T>
    const TypeInfo* Of() {
        return Find(std::type_index(typeid(T)));
    }
    /// Enumeration names, so scene files may write "Rabbit" as well as 1. A field of a type with names
    /// takes only their values, or for `flags` any combination of them.
    void AddEnum(std::type_index type, std::map<std::string, int> names, bool flags = false);
    const std::map<std::string, int>* EnumNames(std::type_index type);
    bool IsEnumValue(std::type_index type, int value);

    using Registrar = std::function<void(TypeInfo&)>;
    struct Pending {
        std::string name;
        std::type_index type;
        std::type_index base;
        Registrar fill;
    };
    void AddPending(Pending pending);

private:
    void Build();
    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, std::map<std::string, int>> enums_;
    std::unordered_map<std::type_index, bool> flagEnums_;
    bool built_ = false;
};

/// Converts a field value to and from JSON. Specialised below for every supported field type.
template <class T, class = void>
struct Codec;

namespace detail {
template <class T>
T* SelfAs(void* self) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(static_cast<Component*>(self));
    } else {
        return static_cast<T*>(self);
    }
}
template <class T>
const T* SelfAs(const void* self) {
    return SelfAs<T>(const_cast<void*>(self));
}
template <class T>
void* AsSelf(T* object) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<Component*>(object);
    } else {
        return object;
    }
}
}  // namespace detail

/// Reads all fields of a registered type from a JSON object into `self`.
bool ReadFields(const TypeInfo& type, void* self, const Json& fields, ReadContext& ctx,
                const std::vector<std::string>& skipKeys = {});
/// All fields of a registered type as a JSON object.
Json WriteFields(const TypeInfo& type, const void* self);
/// Points handles inside `self` at the copies named in the map.
void RemapFields(const TypeInfo& type, void* self, const CloneMap& map);

/// Fluent registration used inside a type's Reflect function.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class M>
    TypeBuilder& Field(const std::string& name, M C::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](void* self, const Json& value, ReadContext& ctx) {
            return Codec<M>::Read(detail::SelfAs<T>(self)->*member, value, ctx);
        };
        f.write = [member](const void* self) { return Codec<M>::Write(detail::SelfAs<T>(self)->*member); };
        if constexpr (Codec<M>::kHandles) {
            f.remap = [member](void* self, const CloneMap& map) {
                Codec<M>::Remap(detail::SelfAs<T>(self)->*member, map);
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A value read and written through accessors (for example the transform's world position).
    template <class V>
    TypeBuilder& Property(const std::string& name, std::function<V(const T&)> get,
                          std::function<void(T&, const V&)> set) {
        FieldInfo f;
        f.name = name;
        f.read = [set](void* self, const Json& value, ReadContext& ctx) {
            V v{};
            if (!Codec<V>::Read(v, value, ctx)) return false;
            set(*detail::SelfAs<T>(self), v);
            return true;
        };
        f.write = [get](const void* self) { return Codec<V>::Write(get(*detail::SelfAs<T>(self))); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class C>
    TypeBuilder& Method(const std::string& name, void (C::*method)()) {
        MethodInfo m;
        m.name = name;
        m.call = [method, name](void* self, const Json& argument, std::string& error) {
            if (!argument.is_null()) return NoArgument(name, argument, error);
            (detail::SelfAs<T>(self)->*method)();
            return true;
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    template <class C, class A>
    TypeBuilder& Method(const std::string& name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        MethodInfo m;
        m.name = name;
        m.call = [method](void* self, const Json& argument, std::string& error) {
            Arg value{};
            ReadContext ctx;
            ctx.where = "argument";
            if (!Codec<Arg>::Read(value, argument, ctx)) {
                error = ctx.error;
                return false;
            }
            (detail::SelfAs<T>(self)->*method)(value);
            return true;
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    template <class C>
    TypeBuilder& Method(const std::string& name, Routine (C::*method)()) {
        MethodInfo m;
        m.name = name;
        m.routine = [method](void* self) { return (detail::SelfAs<T>(self)->*method)(); };
        m.call = [method, name](void* self, const Json& argument, std::string& error) {
            if (!argument.is_null()) return NoArgument(name, argument, error);
            T* object = detail::SelfAs<T>(self);
            if constexpr (std::is_base_of_v<Behaviour, T>) {
                object->StartCoroutine((object->*method)());
            }
            return true;
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

private:
    static bool NoArgument(const std::string& name, const Json& argument, std::string& error) {
        error = name + " takes no argument, got " + argument.dump();
        return false;
    }

    TypeInfo& info_;
};

template <class T, class Base>
struct Registrar {
    Registrar(const char* name, void (*reflect)(TypeBuilder<T>&)) {
        TypeRegistry::Pending p{
            name, std::type_index(typeid(T)), std::type_index(typeid(Base)), [reflect](TypeInfo& info) {
                if constexpr (std::is_base_of_v<Component, T>) {
                    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                        info.create = [] { return std::make_unique<T>(); };
                    }
                    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
                        info.clone = [](const Component& c) {
                            return std::make_unique<T>(static_cast<const T&>(c));
                        };
                    }
                    info.isInstance = [](const Component& c) {
                        return dynamic_cast<const T*>(&c) != nullptr;
                    };
                    info.hooks = OverriddenHooks<T>();
                }
                TypeBuilder<T> builder(info);
                if (reflect) reflect(builder);
            }};
        TypeRegistry::Get().AddPending(std::move(p));
    }
};

}  // namespace engine

#define QUEN_REFLECT_CONCAT2(a, b) a##b
#define QUEN_REFLECT_CONCAT(a, b) QUEN_REFLECT_CONCAT2(a, b)

/// Registers a type under its C++ name with `static void Reflect(engine::TypeBuilder<T>&)`; put in the .cpp.
#define QUEN_REGISTER(Type, BaseType)                                                               \
    static const ::engine::Registrar<Type, BaseType> QUEN_REFLECT_CONCAT(quenRegistrar_, __LINE__)( \
        #Type, &Type::Reflect)
/// Registers a type that has no fields or methods of its own.
#define QUEN_REGISTER_PLAIN(Type, BaseType)                                                               \
    static const ::engine::Registrar<Type, BaseType> QUEN_REFLECT_CONCAT(quenRegistrar_, __LINE__)(#Type, \
                                                                                                   nullptr)

#include "engine/core/Codecs.h"
