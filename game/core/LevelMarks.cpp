// LevelMarks: lock and tick on the menu's level buttons.
#include "game/core/LevelMarks.h"

#include "engine/core/Object.h"
#include "game/core/MenuManager.h"

namespace game {

void LevelMarks::Update() {
    if (!menu) return;
    const MenuManager::PlayerData& p = menu->playerInfo;
    // In 64 bits, as the menu compares: a stored count at the top of the range must not wrap.
    const bool locked = level > static_cast<int64_t>(p.LevelDone) + 1 || level > p.LevelMax;
    const bool done = !locked && level <= p.LevelDone;
    if (engine::Object* lock = lockIcon.get(); lock && lock->activeSelf() != locked) lock->SetActive(locked);
    if (engine::Object* tick = doneMark.get(); tick && tick->activeSelf() != done) tick->SetActive(done);
}

void LevelMarks::Reflect(engine::TypeBuilder<LevelMarks>& t) {
    t.Field("menu", &LevelMarks::menu).Field("level", &LevelMarks::level);
    t.Field("lockIcon", &LevelMarks::lockIcon).Field("doneMark", &LevelMarks::doneMark);
}

QUEN_REGISTER(LevelMarks, engine::Behaviour);

}  // namespace game
