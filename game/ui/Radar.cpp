// Radar: turning the disc and placing and colouring the blips.
#include "game/ui/Radar.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/creatures/Bot.h"
#include "game/creatures/BotController.h"
#include "game/owl/PlayerController.h"

#include <algorithm>

namespace game {
namespace {

// Turns the disc by the owl's heading each frame, clears the blips, then colours and places those
// that have a tracked creature. Blips and creatures are paired by index alone. Awake looks up the
// owl and its controller by object name; without the owl Update does nothing, and without the
// controller the blips stay cleared.
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kYellow{1, 0.92f, 0.016f, 1};
const engine::Color kGreen{0, 1, 0, 1};

}  // namespace

void Radar::Awake() {
    calpha = {1, 1, 1, 0};
    if (engine::Object* owl = engine::Object::Find("Player")) pltr = &owl->transform();
    if (engine::Object* manager = engine::Object::Find("GameManager"))
        plc = manager->GetComponent<PlayerController>();
}

void Radar::Update() {
    if (!pltr) return;
    a = pltr->eulerAngles().y;
    // UI rotations are counter-clockwise while headings turn clockwise seen from above, so turning the
    // disc by the heading brings what lies ahead of the owl to the top.
    transform().SetRotation(engine::EulerToQuat({0, 0, a}));

    // Clearing comes first because a creature may have left the range or the list since the last
    // frame, and the loop below only ever colours blips.
    for (const auto& blip : gr) {
        if (auto* image = blip ? blip->GetComponent<engine::UiImage>() : nullptr) image->color = calpha;
    }
    if (!plc) return;
    const engine::Vector3 owl = pltr->position();
    const size_t shown = std::min(plc->animals.size(), gr.size());
    for (size_t i = 0; i < shown; ++i) {
        engine::Object* creature = plc->animals[i].get();
        engine::Object* blip = gr[i].get();
        if (!creature || !blip) continue;
        const engine::Vector3 offset = creature->transform().position() - owl;
        // Height counts as well: an offset of (40, 30, 50) gives 1600 + 900 + 2500 = 5000 and is
        // out of range, though only the 40 and 50 appear on the disc.
        if (glm::dot(offset, offset) < kRangeSqr) {
            if (auto* image = blip->GetComponent<engine::UiImage>()) image->color = BlipColour(*creature);
        }
        // Blips out of range are moved too, but stay invisible because their colour was cleared
        // above.
        if (auto* rect = blip->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {offset.x, offset.z};
    }
}

// BotController is asked first and decides if a creature also has a Bot; a creature with neither
// is green.
engine::Color Radar::BlipColour(const engine::Object& creature) {
    if (const auto* animal = creature.GetComponent<BotController>())
        return animal->agressive ? kRed : kYellow;
    if (const auto* bot = creature.GetComponent<Bot>()) return bot->Agressive() ? kRed : kYellow;
    return kGreen;
}

void Radar::Reflect(engine::TypeBuilder<Radar>& t) {
    t.Field("gr", &Radar::gr).Field("pltr", &Radar::pltr).Field("plc", &Radar::plc);
    t.Field("calpha", &Radar::calpha).Field("a", &Radar::a);
}

QUEN_REGISTER(Radar, engine::Behaviour);

}  // namespace game
