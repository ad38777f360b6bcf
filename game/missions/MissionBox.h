// A UI box that shows a general-form mission: its task text and its progress.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "game/missions/Task.h"

namespace engine {
class UiText;
}

namespace game {

/// Holds the box's texts and the task it stands for; the box has no behaviour of its own.
class MissionBox : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MissionBox>& t);

    engine::Handle<engine::UiText> task;
    engine::Handle<engine::UiText> progress;
    Task actual_task;
};

}  // namespace game
