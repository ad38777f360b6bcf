// Reflection of mesh renderers and the lookup of the clips that pose them.
#include "engine/render/MeshRenderer.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// Enlists a renderer for drawing while it is enabled, and answers which model it shows and which
// clips pose it. Questions that need a clip source share one search up the transform hierarchy,
// run on first use, cached in two handles and forgotten on the next enable. The copy constructor
// names the configuration fields one by one, so the cached search starts afresh in the copy. A new
// configuration field therefore has to be added there as well as in Reflect.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Behaviour(other),
      model(other.model),
      primitive(other.primitive),
      size(other.size),
      centre(other.centre),
      color(other.color),
      castShadow(other.castShadow) {}

void MeshRenderer::OnEnable() {
    // Components may have been added or removed while this one was off.
    searched_ = false;
    RenderRegistry::Enlist(*this);
}

void MeshRenderer::OnDisable() {
    RenderRegistry::Delist(*this);
}

void MeshRenderer::FindClipSource() {
    // Set even if the walk finds nothing, so a renderer without a source does not climb the
    // hierarchy on every query.
    searched_ = true;
    animation_.reset();
    animator_.reset();
    for (const Transform* t = &transform(); t; t = t->parent()) {
        // Animation goes first on the same object only; an Animator nearer to the renderer still
        // beats an Animation higher up.
        if (auto* player = t->object().GetComponent<Animation>()) {
            animation_ = player;
            return;
        }
        if (auto* animator = t->object().GetComponent<Animator>()) {
            animator_ = animator;
            return;
        }
    }
}

const std::string& MeshRenderer::ModelName() {
    if (!model.empty()) return model;
    if (!searched_) FindClipSource();
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    const Animation* player = animation_.get();
    return player ? player->model : kNone;
}

void MeshRenderer::AppendPlaying(std::vector<PlayingClip>& out) {
    if (!searched_) FindClipSource();
    if (const Animation* player = animation_.get(); player && player->isActiveAndEnabled()) {
        player->AppendPlaying(out);
    } else if (const Animator* animator = animator_.get(); animator && animator->isActiveAndEnabled()) {
        animator->AppendPlaying(out);
    }
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.Field("model", &MeshRenderer::model).Field("primitive", &MeshRenderer::primitive);
    t.Field("size", &MeshRenderer::size).Field("centre", &MeshRenderer::centre);
    t.Field("color", &MeshRenderer::color).Field("castShadow", &MeshRenderer::castShadow);
}

QUEN_REGISTER(MeshRenderer, Behaviour);

namespace {
const bool kShapeNames = [] {
    TypeRegistry::Get().AddEnum(typeid(PrimitiveShape),
                                {{"Box", 0}, {"Sphere", 1}, {"Cylinder", 2}, {"Cone", 3}, {"Capsule", 4}});
    return true;
}();
}  // namespace

}  // namespace engine
