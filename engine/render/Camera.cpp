// Left-handed view and projection matrices of the camera.
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Camera::View() const {
    return glm::lookAtLH(position, position + Forward(), Up());
}

glm::mat4 Camera::Projection(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

}  // namespace engine
