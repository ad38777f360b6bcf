// Rectangle and pie-sweep geometry for filled images.
#include "engine/render/FillGeometry.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void AddRectangle(std::vector<glm::vec2>& triangles, glm::vec2 min, glm::vec2 max) {
    triangles.insert(triangles.end(), {min, {max.x, min.y}, max, min, max, {min.x, max.y}});
}

// Angle of the start direction with y pointing down, so increasing angles turn clockwise on screen.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Bottom:
            return glm::half_pi<float>();
        case FillOrigin::Left:
            return glm::pi<float>();
        case FillOrigin::Top:
            return 1.5f * glm::pi<float>();
    }
    return 0.0f;
}

// Where the ray from the centre at `angle` leaves the unit square.
glm::vec2 EdgePoint(float angle) {
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    return glm::vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

void AddSweep(std::vector<glm::vec2>& triangles, FillOrigin origin, float amount, bool clockwise) {
    const glm::vec2 centre(0.5f);
    const float sign = clockwise ? 1.0f : -1.0f;
    const float start = StartAngle(origin);
    const float sweep = amount * glm::two_pi<float>();
    const float quarter = glm::half_pi<float>();
    // The square's outline bends only at its corners, which lie 45 degrees on from every edge midpoint
    // and then every 90; a fan from the centre through each corner passed covers the sector exactly.
    glm::vec2 previous = EdgePoint(start);
    for (float swept = quarter * 0.5f; swept < sweep; swept += quarter) {
        const glm::vec2 corner = EdgePoint(start + sign * swept);
        triangles.insert(triangles.end(), {centre, previous, corner});
        previous = corner;
    }
    triangles.insert(triangles.end(), {centre, previous, EdgePoint(start + sign * sweep)});
}

}  // namespace

void BuildFillTriangles(const FillSettings& fill, std::vector<glm::vec2>& triangles) {
    triangles.clear();
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    switch (fill.method) {
        case FillMode::Horizontal:
            if (fill.origin == FillOrigin::Right) {
                AddRectangle(triangles, {1.0f - amount, 0.0f}, {1.0f, 1.0f});
            } else {
                AddRectangle(triangles, {0.0f, 0.0f}, {amount, 1.0f});
            }
            return;
        case FillMode::Vertical:
            if (fill.origin == FillOrigin::Top) {
                AddRectangle(triangles, {0.0f, 0.0f}, {1.0f, amount});
            } else {
                AddRectangle(triangles, {0.0f, 1.0f - amount}, {1.0f, 1.0f});
            }
            return;
        case FillMode::Radial360:
            AddSweep(triangles, fill.origin, amount, fill.clockwise);
            return;
    }
}

}  // namespace engine
