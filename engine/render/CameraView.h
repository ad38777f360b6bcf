// The lens of the scene's camera: field of view and clipping distances.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

/// Put on the object the frame is seen from. The scene renderer looks through the active object named
/// "Camera" (with this component's lens if it has one), else through the first enabled CameraView.
class CameraView final : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<CameraView>& t);

    /// Where a world point shows on the screen seen through this lens from its object: pixels of the
    /// Screen's size, origin bottom-left. False, with `screen` untouched, for a point behind the camera
    /// or on its near plane.
    bool WorldToScreenPoint(const Vector3& world, Vector2& screen) const;

    /// Vertical field of view, degrees. Default 60.
    float fieldOfView = 60.0f;
    /// Distance of the near clipping plane, units. Default 0.3.
    float nearClipPlane = 0.3f;
    /// Distance of the far clipping plane, units; the graphics quality's draw distance may bring it
    /// nearer. Default 2000.
    float farClipPlane = 2000.0f;
};

}  // namespace engine
