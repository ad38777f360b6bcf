// Registration of clip records and wrap mode names.
#include "engine/anim/ClipSet.h"

namespace engine {

// Describes clip records to the reflection system, finds clips by name and registers the wrap mode
// names.
void ClipDefinition::Reflect(TypeBuilder<ClipDefinition>& t) {
    t.Field("name", &ClipDefinition::name)
        .Field("length", &ClipDefinition::length)
        .Field("wrap", &ClipDefinition::wrap);
}

const ClipDefinition* ClipSet::Find(std::string_view name) const {
    for (const ClipDefinition& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

QUEN_REGISTER(ClipDefinition, void);

namespace {
// Runs during static initialisation. The numbers must match the WrapMode enumerators, hence 8 for
// clamp and not 3.
const bool kWrapNames = [] {
    TypeRegistry::Get().AddEnum(typeid(WrapMode), {{"default", 0}, {"once", 1}, {"loop", 2}, {"clamp", 8}});
    return true;
}();
}  // namespace

}  // namespace engine
