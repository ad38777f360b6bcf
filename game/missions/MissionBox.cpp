// MissionBox: its fields for scene files.
#include "game/missions/MissionBox.h"

#include "engine/ui/UiText.h"

namespace game {

void MissionBox::Reflect(engine::TypeBuilder<MissionBox>& t) {
    t.Field("task", &MissionBox::task).Field("progress", &MissionBox::progress);
    t.Field("actual_task", &MissionBox::actual_task);
}

QUEN_REGISTER(MissionBox, engine::Behaviour);

}  // namespace game
