// CameraShake: the start position, the four signals and the per-frame offset.
#include "game/owl/CameraShake.h"

#include "engine/core/Transform.h"

namespace game {

// Captures a centre once, then places the object at that centre plus noise on every Update. The
// two speeds are copied into the signals here, so changing them later has no effect on running
// noise, while the radii are read afresh each frame. Each axis and layer has its own signal, so x
// and y do not move together.
void CameraShake::Start() {
    myTransform = &transform();
    initPos = transform().position();
    noiseBigX = Noise(bigSpeed);
    noiseBigY = Noise(bigSpeed);
    noiseSmallX = Noise(smallSpeed);
    noiseSmallY = Noise(smallSpeed);
}

void CameraShake::Update() {
    if (!myTransform) return;
    const float bx = noiseBigX.Advance();
    const float sx = noiseSmallX.Advance();
    const float by = noiseBigY.Advance();
    const float sy = noiseSmallY.Advance();
    // With the default radii, a big signal of 1 and a small one of -1 give 3 - 0.5 = 2.5 units.
    myTransform->SetPosition(
        initPos + engine::Vector3(bx * bigRadius + sx * smallRadius, by * bigRadius + sy * smallRadius, 0));
}

void CameraShake::Reflect(engine::TypeBuilder<CameraShake>& t) {
    t.Field("bigRadius", &CameraShake::bigRadius).Field("bigSpeed", &CameraShake::bigSpeed);
    t.Field("smallRadius", &CameraShake::smallRadius).Field("smallSpeed", &CameraShake::smallSpeed);
    t.Field("myTransform", &CameraShake::myTransform).Field("initPos", &CameraShake::initPos);
    t.Field("noiseBigX", &CameraShake::noiseBigX).Field("noiseBigY", &CameraShake::noiseBigY);
    t.Field("noiseSmallX", &CameraShake::noiseSmallX).Field("noiseSmallY", &CameraShake::noiseSmallY);
}

QUEN_REGISTER(CameraShake, engine::Behaviour);

}  // namespace game
