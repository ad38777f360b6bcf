// QuestCreature: the level test, confinement, the following zone and the death.
#include "game/creatures/QuestCreature.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/missions/TaskAuxScript.h"
#include "game/owl/PlayerController.h"

namespace game {
namespace {

/// Units: while the owl is this far or farther, the creature stays at its home.
constexpr float kFreeRadius = 100;

}  // namespace

void QuestCreature::Start() {
    if (GameManager::Instance && GameManager::Instance->playerInfo.LevelCurrent != levelNumber) {
        engine::Destroy(&object());
        // It goes at the end of this frame; until then it must not win or count anything.
        leaving_ = true;
        return;
    }
    TakeBot();
    initialPosition = transform().position();
}

bool QuestCreature::PlayerIsNear(float radius) const {
    const PlayerController* owl = PlayerController::Instance.get();
    if (!owl || !owl->player) return false;
    return glm::distance(transform().position(), owl->player->transform().position()) < radius;
}

void QuestCreature::Update() {
    if (leaving_) return;
    // Without the owl there is nobody to wander toward, nor to win for.
    PlayerController* owl = PlayerController::Instance.get();
    if (!owl) return;
    if (!PlayerIsNear(kFreeRadius)) transform().SetPosition(initialPosition);
    if (task && target) task->transform().SetPosition(target->position());
    if (BotIsDown()) {
        ClearBot();
        Killed(*owl);
    }
}

void QuestCreature::Reflect(engine::TypeBuilder<QuestCreature>& t) {
    t.Field("levelNumber", &QuestCreature::levelNumber)
        .Field("initialPosition", &QuestCreature::initialPosition);
    t.Field("task", &QuestCreature::task).Field("target", &QuestCreature::target);
}

QUEN_REGISTER(QuestCreature, engine::Behaviour);

}  // namespace game
