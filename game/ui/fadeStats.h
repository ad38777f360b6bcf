// An image that blinks: it fades out from opaque a configured number of extra times, then stays clear.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <cstdint>

namespace engine {
class UiImage;
}

namespace game {

/// On a UI image. Each blink fades from opaque to transparent in about 0.91 s of scaled time.
class fadeStats : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<fadeStats>& t);

    /// Alpha lost per second of scaled time.
    static constexpr float kFadeSpeed = 1.1f;

    /// Blinks still to come after the current fade.
    int32_t sas = 0;
    /// Its own image, taken before the first frame.
    engine::Handle<engine::UiImage> im;
};

}  // namespace game
