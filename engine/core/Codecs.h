// JSON codecs for the field types that components and records may reflect.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Turns field values into JSON and back, with one Codec specialization for each kind of type. Read
// fills a value and reports failure through the ReadContext, Write builds the JSON, and Remap
// redirects handles to their copies after cloning. Vectors, arrays and records pass each step on
// to the codecs of what they hold, so nested types need no code of their own. A handle is not
// resolved while reading: Read queues a PendingReference whose assign callback fills it once the
// target object has been found.
class Object;
Object* CodecFindObject(const std::string& path);
std::string CodecObjectPath(const Object& object);
// The accept test is a plain function pointer, so a caller's lambda may not capture. It lets the
// handle codec check for its own T without this function being a template.
Component* CodecFindComponent(Object& object, const std::string& typeName, bool (*accept)(Component*));
bool ParseColor(const std::string& text, Vector4& out);

/// Class types with a codec of their own; every other class type is read as a registered record.
template <class T>
struct HasOwnCodec : std::false_type {};
template <>
struct HasOwnCodec<std::string> : std::true_type {};
template <int N>
struct HasOwnCodec<glm::vec<N, float, glm::defaultp>> : std::true_type {};
template <>
struct HasOwnCodec<Quaternion> : std::true_type {};
template <class T>
struct HasOwnCodec<std::vector<T>> : std::true_type {};
template <class T, size_t N>
struct HasOwnCodec<std::array<T, N>> : std::true_type {};
// Without such an entry the record codec at the end would match this class type as well, beside
// the codec written for it.
template <class T>
struct HasOwnCodec<Handle<T>> : std::true_type {};

template <>
struct Codec<bool> {
    static constexpr bool kHandles = false;
    static bool Read(bool& out, const Json& j, ReadContext& ctx) {
        if (j.is_boolean()) {
            out = j.get<bool>();
        } else if (j.is_number()) {
            // Numbers count too: 0 reads as false, and 1, -1 or 0.5 as true.
            out = j.get<double>() != 0;
        } else {
            return ctx.Fail("expected true or false");
        }
        return true;
    }
    static Json Write(bool v) { return v; }
    static void Remap(bool&, const CloneMap&) {}
};

// Takes doubles so that one plain function serves the error message of every number type.
std::string DescribeRange(double lowest, double highest);

/// A JSON number as T, refused when T cannot hold it (a cast would wrap or be undefined).
template <class T>
bool ReadNumber(T& out, const Json& j, ReadContext& ctx) {
    using Limits = std::numeric_limits<T>;
    if (!j.is_number()) return ctx.Fail("expected a number");
    bool fits = true;
    if constexpr (std::is_integral_v<T>) {
        // Unsigned is tested first because is_number_integer also holds for unsigned values, and
        // one above the int64_t maximum would come out wrong through get<int64_t>.
        if (j.is_number_unsigned()) {
            fits = j.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
        } else if (j.is_number_integer()) {
            const int64_t v = j.get<int64_t>();
            // For an unsigned T the sign is checked before the cast: -1 cast to uint64_t is the
            // largest value of that type and would pass as a valid uint64_t.
            fits = std::is_signed_v<T>
                       ? v >= static_cast<int64_t>(Limits::min()) && v <= static_cast<int64_t>(Limits::max())
                       : v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(Limits::max());
        } else {
            // A fraction keeps its whole part, as a cast does, but only inside the range.
            const double v = j.get<double>();
            // The bounds are open and one beyond the limits, since the cast drops the fraction.
            // For uint8_t, 255.9 passes and becomes 255, -0.5 becomes 0, and 256.0 is refused.
            fits =
                v > static_cast<double>(Limits::min()) - 1.0 && v < static_cast<double>(Limits::max()) + 1.0;
        }
    } else {
        // JSON integers always fit a float; a number beyond the float range would be undefined.
        const double v = j.get<double>();
        // The lower bound is the negated maximum because min() of a floating type is its smallest
        // positive normal value. For a float, 1e39 is refused here, before the cast.
        fits = std::isfinite(v) && v >= -static_cast<double>(Limits::max()) &&
               v <= static_cast<double>(Limits::max());
    }
    // A refused number leaves out as it was.
    if (!fits)
        return ctx.Fail(
            "the number " + j.dump() + " is out of range (" +
            DescribeRange(static_cast<double>(Limits::lowest()), static_cast<double>(Limits::max())) + ")");
    // Fetches the number in the form it is stored in. Going through double would round large
    // 64-bit integers: 9007199254740993 would become 9007199254740992.
    if (j.is_number_unsigned()) {
        out = static_cast<T>(j.get<uint64_t>());
    } else if (j.is_number_integer()) {
        out = static_cast<T>(j.get<int64_t>());
    } else {
        out = static_cast<T>(j.get<double>());
    }
    return true;
}

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool kHandles = false;
    static bool Read(T& out, const Json& j, ReadContext& ctx) { return ReadNumber(out, j, ctx); }
    static Json Write(T v) { return v; }
    static void Remap(T&, const CloneMap&) {}
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool kHandles = false;
    static bool Read(T& out, const Json& j, ReadContext& ctx) {
        // Null when the enumeration has no registered names. Then any integer that fits an int is
        // accepted and every string is refused.
        const auto* names = TypeRegistry::Get().EnumNames(typeid(T));
        if (j.is_number()) {
            int value = 0;
            // The integer test comes first because ReadNumber would accept 1.5 for an int and cut
            // it to 1.
            if (!j.is_number_integer() || !ReadNumber(value, j, ctx))
                return ctx.Fail("expected an enumeration value, got " + j.dump());
            if (names && !TypeRegistry::Get().IsEnumValue(typeid(T), value))
                return ctx.Fail("no enumeration value " + std::to_string(value));
            out = static_cast<T>(value);
            return true;
        }
        if (j.is_string()) {
            if (names) {
                const auto it = names->find(j.get<std::string>());
                if (it != names->end()) {
                    out = static_cast<T>(it->second);
                    return true;
                }
            }
            return ctx.Fail("unknown value \"" + j.get<std::string>() + "\"");
        }
        return ctx.Fail("expected an enumeration value");
    }
    // Written as the number, not the name, so renaming a value keeps written data readable, while
    // renumbering changes what it means.
    static Json Write(T v) { return static_cast<int>(v); }
    static void Remap(T&, const CloneMap&) {}
};

template <>
struct Codec<std::string> {
    static constexpr bool kHandles = false;
    static bool Read(std::string& out, const Json& j, ReadContext& ctx) {
        if (!j.is_string()) return ctx.Fail("expected a string");
        out = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v) { return v; }
    static void Remap(std::string&, const CloneMap&) {}
};

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static constexpr bool kHandles = false;
    static bool Read(V& out, const Json& j, ReadContext& ctx) {
        if constexpr (N == 4) {
            // Four-component vectors also accept a colour string. Fail runs only when ParseColor
            // refuses the text.
            if (j.is_string())
                return ParseColor(j.get<std::string>(), out) || ctx.Fail("expected a colour \"#rrggbb\"");
        }
        if (!j.is_array() || j.size() != static_cast<size_t>(N)) {
            return ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
        }
        for (int i = 0; i < N; ++i) {
            if (!j[static_cast<size_t>(i)].is_number()) return ctx.Fail("expected numbers");
            // Components are stored as they are read, so a failure at the third leaves the first
            // two already replaced.
            if (!ReadNumber(out[i], j[static_cast<size_t>(i)], ctx)) return false;
        }
        return true;
    }
    static Json Write(const V& v) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
    static void Remap(V&, const CloneMap&) {}
};

/// Rotations are written as Euler degrees [x, y, z] (or a quaternion [x, y, z, w]).
template <>
struct Codec<Quaternion> {
    static constexpr bool kHandles = false;
    static bool Read(Quaternion& out, const Json& j, ReadContext& ctx) {
        // The array length picks the form. Both forms are read into a local first, so a failure
        // leaves out unchanged.
        if (j.is_array() && j.size() == 3) {
            Vector3 e;
            if (!Codec<Vector3>::Read(e, j, ctx)) return false;
            out = EulerToQuat(e);
            return true;
        }
        Vector4 q(0.0f);
        if (!j.is_array() || j.size() != 4 || !Codec<Vector4>::Read(q, j, ctx)) {
            return ctx.Fail("expected Euler angles [x, y, z]");
        }
        // The constructor takes w first while the JSON has it last. Normalizing admits input of
        // other lengths: [0, 0, 0, 2] becomes the identity rotation.
        out = glm::normalize(Quaternion(q.w, q.x, q.y, q.z));
        return true;
    }
    // A rotation read from four numbers is therefore written back as three angles.
    static Json Write(const Quaternion& q) { return Codec<Vector3>::Write(QuatToEuler(q)); }
    static void Remap(Quaternion&, const CloneMap&) {}
};

template <class T>
struct Codec<std::vector<T>> {
    // A container can hold handles exactly when its elements can.
    static constexpr bool kHandles = Codec<T>::kHandles;
    static bool Read(std::vector<T>& out, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) return ctx.Fail("expected an array");
        // Size first: pending references keep element addresses, so the vector must not grow later.
        out.assign(j.size(), T{});
        // Extends the location used in errors and pending references, so element 2 of "items" is
        // "items[2]". Each round starts again from the saved text, or the indices would pile up.
        const std::string where = ctx.where;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.where = where + "[" + std::to_string(i) + "]";
            if (!Codec<T>::Read(out[i], j[i], ctx)) return false;
        }
        // Restored so that whatever is read next is not reported under the last element. On
        // failure the element's location stays in place.
        ctx.where = where;
        return true;
    }
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& item : v) a.push_back(Codec<T>::Write(item));
        return a;
    }
    static void Remap(std::vector<T>& v, const CloneMap& map) {
        for (T& item : v) Codec<T>::Remap(item, map);
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static constexpr bool kHandles = Codec<T>::kHandles;
    static bool Read(std::array<T, N>& out, const Json& j, ReadContext& ctx) {
        // The length is fixed, so shorter and longer arrays are both refused instead of being
        // padded or cut.
        if (!j.is_array() || j.size() != N) return ctx.Fail("expected an array of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) {
            if (!Codec<T>::Read(out[i], j[i], ctx)) return false;
        }
        return true;
    }
    static Json Write(const std::array<T, N>& v) {
        Json a = Json::array();
        for (const T& item : v) a.push_back(Codec<T>::Write(item));
        return a;
    }
    static void Remap(std::array<T, N>& v, const CloneMap& map) {
        for (T& item : v) Codec<T>::Remap(item, map);
    }
};

/// Handles are written {"ref": "Path/To/Object"} or {"ref": "Path", "component": "Type"}, or null.
template <class T>
struct Codec<Handle<T>> {
    static constexpr bool kHandles = true;
    static bool Read(Handle<T>& out, const Json& j, ReadContext& ctx) {
        // Cleared first, so the handle is empty for null, for malformed input and until its
        // reference is assigned.
        out.reset();
        if (j.is_null()) return true;
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
            return ctx.Fail("expected a reference {\"ref\": \"Path\"}");
        }
        PendingReference ref;
        ref.path = j["ref"].get<std::string>();
        ref.componentType = j.value("component", std::string());
        ref.where = ctx.where;
        ref.templateRoot = ctx.templateRoot;
        // The callback keeps the address of this handle, so the value being read must not move or
        // be destroyed before the pending references are assigned.
        Handle<T>* target = &out;
        ref.assign = [target](Object& found, const std::string& componentType) {
            if constexpr (std::is_same_v<T, Object>) {
                (void)componentType;
                *target = &found;
                return true;
            } else {
                // The component must pass the cast to T whatever type name was given; the name is
                // empty when the JSON has no "component".
                Component* c = CodecFindComponent(found, componentType, [](Component* candidate) {
                    return dynamic_cast<T*>(candidate) != nullptr;
                });
                // Returning false tells the caller that the object was found but no fitting
                // component; the handle stays empty.
                if (!c) return false;
                *target = dynamic_cast<T*>(c);
                return true;
            }
        };
        ctx.references.push_back(std::move(ref));
        return true;
    }
    static Json Write(const Handle<T>& h) {
        if (!h) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return Json{{"ref", CodecObjectPath(*h)}};
        } else {
            // Only the owner's path is written, so reading it back looks the component up by T
            // alone, with an empty type name.
            return Json{{"ref", CodecObjectPath(static_cast<const Component*>(h.get())->object())}};
        }
    }
    static void Remap(Handle<T>& h, const CloneMap& map) {
        if (!h) return;
        if constexpr (std::is_same_v<T, Object>) {
            const auto it = map.objects.find(h.get());
            // A target missing from the map was not cloned, so the handle keeps pointing at the
            // original.
            if (it != map.objects.end()) h = it->second;
        } else {
            // The map is searched by the Component base pointer, and the copy found is cast back
            // to T.
            const auto it = map.components.find(static_cast<const Component*>(h.get()));
            if (it != map.components.end()) h = dynamic_cast<T*>(it->second);
        }
    }
};

/// Any other class type is a record registered with QUEN_REGISTER and read field by field.
template <class T>
struct Codec<T, std::enable_if_t<std::is_class_v<T> && !HasOwnCodec<T>::value>> {
    // True for every record, without looking at its fields, so even one made only of numbers
    // counts as possibly holding handles.
    static constexpr bool kHandles = true;
    static const TypeInfo* Type() { return TypeRegistry::Get().Of<T>(); }
    static bool Read(T& out, const Json& j, ReadContext& ctx) {
        const TypeInfo* type = Type();
        if (!type) return ctx.Fail("record type is not registered");
        if (!j.is_object()) return ctx.Fail("expected an object of fields");
        return ReadFields(*type, &out, j, ctx);
    }
    static Json Write(const T& v) {
        const TypeInfo* type = Type();
        // An unregistered type is written as null, whereas Read reports it as an error.
        return type ? WriteFields(*type, &v) : Json();
    }
    static void Remap(T& v, const CloneMap& map) {
        if (const TypeInfo* type = Type()) RemapFields(*type, &v, map);
    }
};

}  // namespace engine
