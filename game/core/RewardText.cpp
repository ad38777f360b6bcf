// RewardText: the pool of rising reward labels.
#include "game/core/RewardText.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

#include <algorithm>

namespace game {
namespace {

// A new text starts this much bigger and settles within kPopSeconds, so the eye catches it.
constexpr float kPopScale = 0.35f;
constexpr float kPopSeconds = 0.15f;

}  // namespace

// shown_ runs parallel to labels: entry i holds the place, age and activity of label i.
void RewardText::Awake() {
    Instance = this;
    shown_.assign(labels.size(), Shown{});
    for (const auto& label : labels)
        if (label) label->object().SetActive(false);
}

void RewardText::OnDestroy() {
    // Only the current holder clears Instance, so a newer object that took it over in its own
    // Awake stays reachable.
    if (Instance == this) Instance.reset();
}

// Rewards of 15 and 15 give "+15 XP +15 gold", and 0 and 5 give "+5 gold"; the leading space
// belongs to the gold part only when an XP part stands before it.
std::string RewardText::Caption(int32_t xp, int32_t gold) {
    std::string text;
    // Appended piece by piece: GCC 12 at -O3 misreads `"+" + std::to_string(n)` as an overlapping copy.
    if (xp != 0) text.append("+").append(std::to_string(xp)).append(" XP");
    if (gold != 0) text.append(text.empty() ? "+" : " +").append(std::to_string(gold)).append(" gold");
    return text;
}

void RewardText::Announce(const engine::Vector3& where, int32_t xp, int32_t gold) {
    if (RewardText* instance = Instance.get()) instance->Show(where, xp, gold);
}

void RewardText::Show(const engine::Vector3& where, int32_t xp, int32_t gold) {
    const std::string text = Caption(xp, gold);
    if (text.empty() || labels.empty()) return;
    // Keeps the states matched to the labels if that list has changed size since Awake; the
    // entries that remain keep their ages.
    shown_.resize(labels.size());
    // A free label, else the one that has been up longest.
    std::size_t pick = 0;
    // The first inactive entry ends the search. If all are active, the strict comparison keeps the
    // lowest index among equal ages: ages 0.4, 1.1 and 0.9 pick entry 1.
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (!shown_[i].active) {
            pick = i;
            break;
        }
        if (shown_[i].age > shown_[pick].age) pick = i;
    }
    engine::UiText* label = labels[pick].get();
    if (!label) return;
    shown_[pick] = Shown{where, 0.0f, true};
    label->text = text;
    label->object().SetActive(true);
    // Placed at once, so the label does not appear at its previous spot. While no camera has been
    // found yet, Place makes it transparent instead.
    Place(*label, shown_[pick], camera_.get());
}

void RewardText::LateUpdate() {
    // Looked up when first needed, and again whenever the handle has become empty.
    if (!camera_) {
        engine::Object* found = object().world() ? object().world()->Find("Camera") : nullptr;
        if (found) camera_ = found->GetComponent<engine::CameraView>();
    }
    const float dt = engine::Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < shown_.size() && i < labels.size(); ++i) {
        Shown& shown = shown_[i];
        engine::UiText* label = labels[i].get();
        if (!shown.active || !label) continue;
        shown.age += dt;
        if (shown.age >= lifetime) {
            shown.active = false;
            label->object().SetActive(false);
            continue;
        }
        Place(*label, shown, camera_.get());
    }
}

void RewardText::Place(engine::UiText& label, const Shown& shown, const engine::CameraView* camera) const {
    // The height is computed from the age, not accumulated: with the defaults, a text 0.5 seconds
    // old is 1.2 + 1.6 * 0.5 = 2.0 units above the kill.
    const engine::Vector3 at = shown.where + engine::Vector3(0.0f, startHeight + riseSpeed * shown.age, 0.0f);
    engine::Vector2 screen{0};
    engine::Vector2 local{0};
    auto* rect = label.object().GetComponent<engine::RectTransform>();
    // World point to screen point to the parent rectangle's coordinates, stopping at the first
    // step that fails. A label that cannot be placed gets alpha 0 but stays active, so its age
    // runs on and it can reappear.
    const bool seen = camera && rect && camera->WorldToScreenPoint(at, screen) &&
                      engine::ParentLayoutOf(label.object()).ToLocal(screen, local);
    // With lifetime 1.6 and fadeTime 0.5 the text is opaque up to age 1.1 and half transparent at
    // 1.35. A fadeTime of 0 skips the division and the fade.
    const float fade = fadeTime > 0 ? std::clamp((lifetime - shown.age) / fadeTime, 0.0f, 1.0f) : 1.0f;
    label.color.a = seen ? fade : 0.0f;
    if (!seen) return;
    rect->anchoredPosition = local;
    // The scale is 1.35 at age 0, 1.175 at 0.075 seconds and 1 from 0.15 seconds on.
    const float pop = 1.0f + kPopScale * std::max(0.0f, 1.0f - shown.age / kPopSeconds);
    label.transform().SetLocalScale({pop, pop, 1.0f});
}

void RewardText::Reflect(engine::TypeBuilder<RewardText>& t) {
    t.Field("labels", &RewardText::labels)
        .Field("startHeight", &RewardText::startHeight)
        .Field("riseSpeed", &RewardText::riseSpeed)
        .Field("lifetime", &RewardText::lifetime)
        .Field("fadeTime", &RewardText::fadeTime);
}

QUEN_REGISTER(RewardText, engine::Behaviour);

}  // namespace game
