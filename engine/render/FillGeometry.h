// The part of an image that a filled image shows, as triangles in the image's unit square.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

/// How a filled image reveals itself as its amount goes from 0 to 1.
enum class FillMode { Horizontal, Vertical, Radial360 };

/// Where the fill starts. Horizontal uses Left or Right, Vertical uses Bottom or Top, Radial360 uses any
/// of the four: the edge midpoint the sweep starts from.
enum class FillOrigin { Bottom, Right, Top, Left };

struct FillSettings {
    FillMode method = FillMode::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    /// Shown fraction, clamped to 0-1: of the width or height, or for Radial360 of the full turn (so
    /// 0.25 is a 90 degree sector, which covers a quarter of the square's area only at multiples of 45).
    float amount = 1.0f;
    /// Radial360 only: sweep clockwise on screen.
    bool clockwise = true;
};

/// Replaces `triangles` with the shown part of the unit square ((0,0) top-left, (1,1) bottom-right),
/// three points per triangle; empty when nothing shows. The triangles never overlap.
void BuildFillTriangles(const FillSettings& fill, std::vector<glm::vec2>& triangles);

}  // namespace engine
