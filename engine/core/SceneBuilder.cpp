// Scene and template building: JSON entries to detached objects, then reference resolution.
#include "engine/core/SceneBuilder.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Project.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {

// Turns JSON entries into detached object trees in two phases. BuildEntry merges a template with
// the entry that uses it, BuildObject creates the object and its components and recurses into the
// children, and references to other objects are only collected on the way. ResolveReferences then
// looks them up, once every object exists. A BuildState carries the output, the nesting counters
// and the first error through the recursion; any failure abandons the whole build and empties the
// output. CloneTree works without JSON and copies existing objects in a similar order: copy first,
// then remap.
const std::vector<std::string> kObjectKeys = {"name",       "tag",      "layer",    "active",   "transform",
                                              "components", "children", "template", "overrides"};

/// Deeper object trees than this are refused: building recurses once per level.
constexpr int kMaxObjectDepth = 64;
// Stops a template that contains itself: each inclusion raises the counter by one, and the 17th
// nested one fails.
constexpr int kMaxTemplateDepth = 16;

// Lives for one build only. Steps that fail return without restoring the counters or the template
// root, so a state must not be used again after an error.
struct BuildState {
    std::string file;
    const World* world = nullptr;
    BuiltObjects* out = nullptr;
    // Shared by all field reads of the build: holds the error, the location text for messages, the
    // current template root and the references still to be resolved.
    ReadContext ctx;
    int templateDepth = 0;
    int objectDepth = 0;
    /// The object being built, for the error line of a value of the wrong JSON type.
    std::string place;
};

// Keeps the first error, which is the most precise one, and always returns false so that callers
// can write `return Fail(...)`.
bool Fail(BuildState& s, const std::string& where, const std::string& why) {
    if (s.ctx.error.empty()) s.ctx.error = s.file + ": " + where + ": " + why;
    return false;
}

std::string JoinPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

/// The entry's name for error lines and path lookups; `fallback` when it has none or it is no string.
std::string NameOf(const Json& entry, const std::string& fallback) {
    if (!entry.is_object()) return fallback;
    const auto found = entry.find("name");
    return found != entry.end() && found->is_string() ? found->get<std::string>() : fallback;
}

// Gives an empty string for a malformed component instead of failing; ReadComponent reports such
// an entry when it is built.
std::string TypeOf(const Json& component) {
    if (!component.is_object()) return std::string();
    const auto found = component.find("type");
    return found != component.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool LoadTemplateJson(const std::string& name, Json& out, std::string& error) {
    return SceneBuilder::ReadJsonFile(Assets::PathOf("templates/" + name + ".json"), out, error);
}

// Walks the JSON by child names: for "Hull/Gun" it looks for "Hull" among the root's children,
// then "Gun" among those of Hull. The first match wins at each level. It sees only what is written
// in this JSON, so children that a nested template would bring in cannot be reached. An entry
// without a name does not answer to "Object", the name BuildObject gives it later.
Json* FindEntryByPath(Json& root, const std::string& path) {
    if (path.empty() || path == ".") return &root;
    Json* node = &root;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string segment =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Json* next = nullptr;
        if (node->contains("children") && (*node)["children"].is_array()) {
            for (Json& child : (*node)["children"]) {
                if (NameOf(child, std::string()) == segment) {
                    next = &child;
                    break;
                }
            }
        }
        if (!next) return nullptr;
        node = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

/// Applies {"Child/Path": {"active": false, "SomeComponent": {"field": 1}}} to a template's JSON.
bool ApplyOverrides(Json& root, const Json& overrides, BuildState& s, const std::string& where) {
    if (!overrides.is_object()) return Fail(s, where, "overrides: expected an object");
    for (const auto& [path, patch] : overrides.items()) {
        Json* target = FindEntryByPath(root, path);
        if (!target) return Fail(s, where, "overrides: no object \"" + path + "\" in the template");
        if (!patch.is_object()) return Fail(s, where, "overrides: \"" + path + "\": expected an object");
        for (const auto& [key, value] : patch.items()) {
            const bool isList = key == "children";
            // Any key that is not a known object key counts as a component type. A misspelt
            // "activ": false therefore fails here, since a component needs an object of fields.
            const bool isComponent = key != "transform" && !isList && key != "name" && key != "tag" &&
                                     key != "layer" && key != "active";
            if ((isList && !value.is_array()) || (isComponent && !value.is_object()))
                return Fail(s, where,
                            "overrides: \"" + path + "\"." + key + ": expected " +
                                (isList ? "an array" : "an object of fields"));
            // A merge patch changes only the keys it names, replaces arrays such as a position as
            // a whole and removes a key whose value is null. A missing transform is created by the
            // index operator.
            if (key == "transform") {
                (*target)["transform"].merge_patch(value);
            } else if (key == "children") {
                // Adds to the template's children and never replaces them.
                for (const Json& child : value) (*target)["children"].push_back(child);
            } else if (key == "name" || key == "tag" || key == "layer" || key == "active") {
                (*target)[key] = value;
            } else {
                Json& components = (*target)["components"];
                if (components.is_null()) components = Json::array();
                Json* found = nullptr;
                // Only the first component of a type can be overridden; a second one of the same
                // type is out of reach.
                for (Json& c : components) {
                    if (TypeOf(c) == key) {
                        found = &c;
                        break;
                    }
                }
                if (found) {
                    // Each named field is replaced completely, with no merging inside it; the
                    // other fields keep the template's values.
                    for (const auto& [field, fieldValue] : value.items()) (*found)[field] = fieldValue;
                } else {
                    Json added = value;
                    // Set after the copy, so the override's key decides the type even if the patch
                    // holds a "type" of its own.
                    added["type"] = key;
                    components.push_back(std::move(added));
                }
            }
        }
    }
    return true;
}

// A null transform is accepted and leaves the object's transform as it was created; keys that are
// absent are left alone in the same way.
bool ReadTransform(Object& object, const Json& t, BuildState& s, const std::string& where) {
    if (t.is_null()) return true;
    if (!t.is_object()) return Fail(s, where, "transform: expected an object");
    for (const auto& [key, value] : t.items()) {
        // Updated for every key, so that an error raised inside a codec names the file, the object
        // and the exact key.
        s.ctx.where = s.file + ": " + where + ": transform." + key;
        Vector3 v;
        Quaternion q;
        if (key == "position") {
            if (!Codec<Vector3>::Read(v, value, s.ctx)) return false;
            object.transform().SetLocalPosition(v);
        } else if (key == "rotation") {
            if (!Codec<Quaternion>::Read(q, value, s.ctx)) return false;
            object.transform().SetLocalRotation(q);
        } else if (key == "scale") {
            if (!Codec<Vector3>::Read(v, value, s.ctx)) return false;
            object.transform().SetLocalScale(v);
        } else {
            return Fail(s, where, "transform: unknown key \"" + key + "\"");
        }
    }
    return true;
}

bool ReadComponent(Object& object, const Json& entry, BuildState& s, const std::string& where) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        return Fail(s, where, "components: each needs a \"type\"");
    }
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || !type->create) return Fail(s, where, "unknown component type \"" + typeName + "\"");
    Component* component = nullptr;
    // The object already has its transform, so this entry fills in the existing one instead of
    // adding a second.
    if (typeName == "Transform") {
        component = &object.transform();
    } else {
        component = object.AddComponent(*type);
    }
    // Only behaviours can be switched off; for any other component even a valid boolean is an
    // error.
    if (entry.contains("enabled")) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (!behaviour || !entry["enabled"].is_boolean()) {
            return Fail(s, where, typeName + ".enabled: expected true or false on a behaviour");
        }
        behaviour->SetEnabled(entry["enabled"].get<bool>());
    }
    s.ctx.where = s.file + ": " + where + ": " + typeName;
    // The void pointer is made from a Component*, not from the concrete type, and field access has
    // to count on that. "type" and "enabled" were dealt with above and are passed along as keys
    // that are not fields.
    return ReadFields(*type, static_cast<void*>(component), entry, s.ctx, {"type", "enabled"});
}

// Declared early because the two functions call each other: BuildObject builds its children
// through BuildEntry, which ends in BuildObject again.
bool BuildEntry(const Json& entryIn, Transform* parent, const std::string& parentPath, BuildState& s);

// Creates one object, then its components, then its children. With `isTemplateRoot` set, the
// object becomes the template root for everything read below it.
bool BuildObject(const Json& entry, Transform* parent, const std::string& parentPath, BuildState& s,
                 bool isTemplateRoot) {
    if (!entry.is_object())
        return Fail(s, parentPath.empty() ? "objects" : parentPath, "expected an object entry");
    // Checked before anything is created, so a misspelt key stops the build instead of being
    // ignored.
    for (const auto& [key, value] : entry.items()) {
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
            return Fail(s, JoinPath(parentPath, NameOf(entry, "?")), "unknown key \"" + key + "\"");
        }
    }
    if (entry.contains("name") && !entry["name"].is_string())
        return Fail(s, JoinPath(parentPath, "?"), "name: expected a string");
    const std::string name = NameOf(entry, "Object");
    const std::string path = JoinPath(parentPath, name);
    // Set before the values are read, so that Guarded can name this object if one of them throws.
    s.place = path;

    auto owned = std::make_unique<Object>(name);
    Object& object = *owned;
    // Handing the object over before its children are built keeps parents ahead of children in the
    // output. The reference stays good when the vector grows, as the object itself is on the heap.
    s.out->push_back(std::move(owned));
    if (parent) object.transform().SetParent(parent, false);

    if (entry.contains("tag")) {
        if (!entry["tag"].is_string()) return Fail(s, path, "tag: expected a string");
        object.tag = entry["tag"].get<std::string>();
    }
    if (entry.contains("layer")) {
        const Json& layer = entry["layer"];
        if (layer.is_string()) {
            object.layer = Project::NameToLayer(layer.get<std::string>());
            if (object.layer < 0)
                return Fail(s, path, "layer: unknown layer \"" + layer.get<std::string>() + "\"");
        } else if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < 32) {
            object.layer = layer.get<int>();
        } else {
            return Fail(s, path, "layer: expected a layer name or a number 0-31");
        }
    }
    if (entry.contains("active")) {
        if (!entry["active"].is_boolean()) return Fail(s, path, "active: expected true or false");
        object.SetActive(entry["active"].get<bool>());
    }
    if (entry.contains("transform") && !ReadTransform(object, entry["transform"], s, path)) return false;

    // Templates can nest, so the outer root is kept and put back once this object's components and
    // children are done. Without that, siblings built later would look up their references in the
    // wrong tree.
    Object* outerTemplateRoot = s.ctx.templateRoot;
    if (isTemplateRoot) s.ctx.templateRoot = &object;
    if (entry.contains("components")) {
        if (!entry["components"].is_array()) return Fail(s, path, "components: expected an array");
        for (const Json& c : entry["components"]) {
            if (!ReadComponent(object, c, s, path)) return false;
        }
    }
    if (entry.contains("children")) {
        if (!entry["children"].is_array()) return Fail(s, path, "children: expected an array");
        // Measures depth, not the number of objects: it is lowered again after the loop, so
        // siblings do not add up. Children of a root are at level 1, and level 65 is refused.
        if (++s.objectDepth > kMaxObjectDepth)
            return Fail(s, path, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        for (const Json& child : entry["children"]) {
            if (!BuildEntry(child, &object.transform(), path, s)) return false;
        }
        --s.objectDepth;
    }
    s.ctx.templateRoot = outerTemplateRoot;
    return true;
}

// Builds a plain entry directly. For an entry with a template it loads the template's JSON, lays
// the entry's own keys over it, applies the overrides and builds the result as a template root.
bool BuildEntry(const Json& entryIn, Transform* parent, const std::string& parentPath, BuildState& s) {
    if (!entryIn.is_object() || !entryIn.contains("template"))
        return BuildObject(entryIn, parent, parentPath, s, false);
    // The template is not loaded yet, so errors show "?" when the entry gives no name of its own.
    const std::string where = JoinPath(parentPath, NameOf(entryIn, "?"));
    s.place = where;
    if (!entryIn["template"].is_string()) return Fail(s, where, "template: expected a name");
    const std::string templateName = entryIn["template"].get<std::string>();
    if (++s.templateDepth > kMaxTemplateDepth)
        return Fail(s, where, "templates nest too deeply (a template includes itself?)");
    Json merged;
    std::string error;
    if (!LoadTemplateJson(templateName, merged, error)) return Fail(s, where, error);
    if (!merged.is_object())
        return Fail(s, where, "template \"" + templateName + "\" is not an object entry");
    for (const auto& [key, value] : entryIn.items()) {
        if (key == "template" || key == "overrides") continue;
        // Only the named parts change: a template with position [0,0,0] and scale [2,2,2], used
        // with position [5,0,0], ends up at [5,0,0] and keeps its scale.
        if (key == "transform") {
            merged["transform"].merge_patch(value);
        } else if (key == "components" || key == "children") {
            if (!value.is_array()) return Fail(s, where, key + ": expected an array");
            Json& list = merged[key];
            if (list.is_null()) list = Json::array();
            if (!list.is_array())
                return Fail(s, where, "template \"" + templateName + "\": " + key + ": expected an array");
            // The template's items come first and the entry's follow. A component listed here is
            // added even if the template has one of that type; changing the template's own takes
            // "overrides".
            for (const Json& item : value) list.push_back(item);
        } else {
            // Replaces the template's value. Unknown keys are copied too and are then rejected by
            // the key check in BuildObject.
            merged[key] = value;
        }
    }
    // Runs after the merge, so overrides can address children the entry has just added, and a "."
    // override wins over the entry's own keys.
    if (entryIn.contains("overrides") && !ApplyOverrides(merged, entryIn["overrides"], s, where))
        return false;
    const bool ok = BuildObject(merged, parent, parentPath, s, true);
    // Lowered again, so many instances side by side count as one level and only nesting adds up.
    --s.templateDepth;
    return ok;
}

// Splits "Ship/Gun" into the root name "Ship" and the rest "Gun". If the first root called "Ship"
// has no "Gun" below it, the search goes on with the next root of that name.
Object* FindRootPath(const std::vector<Object*>& roots, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Object* root : roots) {
        if (root->name != head) continue;
        if (slash == std::string::npos) return root;
        if (Transform* found = root->transform().Find(path.substr(slash + 1))) return &found->object();
    }
    return nullptr;
}

// Has to run after all objects are built, because a reference may point to an object that comes
// later in the document.
bool ResolveReferences(BuildState& s) {
    std::vector<Object*> roots;
    for (const auto& o : *s.out) {
        if (!o->transform().parent()) roots.push_back(o.get());
    }
    // Live objects are added behind the new ones, so a new object wins when both have the same
    // name.
    for (Object* live : s.world->RootObjects()) roots.push_back(live);
    for (PendingReference& ref : s.ctx.references) {
        Object* found = nullptr;
        // A reference from inside a template is looked up in that template first, with "." as its
        // root, and among all roots only if that fails. Several instances of one template thus
        // each find their own parts.
        if (ref.templateRoot) {
            if (ref.path == ".") {
                found = ref.templateRoot;
            } else if (Transform* t = ref.templateRoot->transform().Find(ref.path)) {
                found = &t->object();
            }
        }
        if (!found) found = FindRootPath(roots, ref.path);
        if (!found) {
            s.ctx.error = ref.where + ": reference \"" + ref.path + "\" not found";
            return false;
        }
        // Assigning fails when the object was found but lacks the wanted component; an empty
        // component type stands for the type of the field itself.
        if (!ref.assign(*found, ref.componentType)) {
            s.ctx.error =
                ref.where + ": \"" + ref.path + "\" has no component " +
                (ref.componentType.empty() ? std::string("of the field's type") : ref.componentType);
            return false;
        }
    }
    return true;
}

/// Runs a build step; a value of an unexpected JSON type that a check missed becomes an error line
/// naming the file and the object, never an exception out of the loader.
template <class Step>
bool Guarded(BuildState& s, Step step) {
    try {
        return step();
    } catch (const Json::exception& e) {
        return Fail(s, s.place.empty() ? "scene" : s.place, std::string("unexpected value: ") + e.what());
    }
}

}  // namespace

bool SceneBuilder::ReadJsonFile(const std::string& path, Json& out, std::string& error) {
    std::string text;
    if (!Assets::ReadText(path, text, error)) return false;
    try {
        // Assigned only after the whole text has parsed, so `out` keeps its old value on failure.
        out = Json::parse(text);
    } catch (const Json::parse_error& e) {
        error = path + ": " + e.what();
        return false;
    }
    return true;
}

bool SceneBuilder::BuildScene(const Json& doc, const std::string& file, const World& world, BuiltObjects& out,
                              std::string& error) {
    BuildState s;
    s.file = file;
    s.world = &world;
    s.out = &out;
    bool ok = true;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        ok = Fail(s, "scene", "expected {\"objects\": [...]}");
    }
    // Skipped if the document check failed. References are resolved inside the guard as well,
    // after the last entry has been built.
    ok = ok && Guarded(s, [&] {
             for (size_t i = 0; i < doc["objects"].size(); ++i) {
                 if (!BuildEntry(doc["objects"][i], nullptr, "", s)) return false;
             }
             return ResolveReferences(s);
         });
    if (!ok) {
        error = s.ctx.error;
        // Drops the objects that were finished before the error, so the caller never gets a
        // partial scene.
        out.clear();
    }
    return ok;
}

bool SceneBuilder::BuildTemplate(const std::string& name, const World& world, BuiltObjects& out,
                                 std::string& error) {
    const std::string file = Assets::PathOf("templates/" + name + ".json");
    Json doc;
    // Returns before `out` is touched; only a failure during the build clears it.
    if (!ReadJsonFile(file, doc, error)) return false;
    BuildState s;
    s.file = file;
    s.world = &world;
    s.out = &out;
    const bool ok =
        Guarded(s, [&] { return BuildObject(doc, nullptr, "", s, true) && ResolveReferences(s); });
    if (!ok) {
        error = s.ctx.error;
        out.clear();
    }
    return ok;
}

void SceneBuilder::CloneTree(const Object& original, BuiltObjects& out, CloneMap& map) {
    // Zero marks the outermost call, since nested calls find at least their parent's copy in
    // `out`. The caller must therefore pass an empty vector, or the final remapping never happens.
    const size_t first = out.size();
    auto copy = std::make_unique<Object>(original.name);
    Object& clone = *copy;
    out.push_back(std::move(copy));
    clone.tag = original.tag;
    clone.layer = original.layer;
    clone.activeSelf_ = original.activeSelf_;
    const Transform& from = original.transform();
    clone.transform().SetLocalPosition(from.localPosition());
    clone.transform().SetLocalRotation(from.localRotation());
    clone.transform().SetLocalScale(from.localScale());
    // Records which copy stands for which original; the remapping at the end depends on these
    // pairs.
    map.objects[&original] = &clone;
    map.components[&from] = &clone.transform();
    for (const auto& c : original.components()) {
        // The copy was created with a transform, and its values were set above.
        if (c.get() == &from) continue;
        const TypeInfo* type = c->type();
        if (!type || !type->clone) {
            Log::Error(original.Path() + ": component cannot be copied (unregistered type)");
            // The component is missing from the copy and from the map, but the rest of the tree is
            // still cloned.
            continue;
        }
        Component* added = clone.Attach(type->clone(*c));
        map.components[c.get()] = added;
    }
    for (size_t i = 0; i < from.childCount(); ++i) {
        // The nested call appends the child first and its descendants after it, so the child lands
        // at this index. For a root with children A and B, where A has a child A1, the order is
        // root 0, A 1, A1 2, B 3.
        const size_t childIndex = out.size();
        CloneTree(from.GetChild(i)->object(), out, map);
        out[childIndex]->transform().SetParent(&clone.transform(), false);
    }
    if (first == 0) {
        // Only the outermost call remaps, once every copy exists.
        for (const auto& o : out) {
            for (const auto& c : o->components()) {
                // Handles were copied with their components and may still point into the original
                // tree; the filled map leads them to the copies. Doing this earlier would miss
                // targets that had not been copied yet.
                if (c->type()) RemapFields(*c->type(), static_cast<void*>(c.get()), map);
            }
        }
    }
}

}  // namespace engine
