// BuildFillTriangles: the shown area matches the amount and starts at the origin.
#include "engine/render/FillGeometry.h"

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Runs BuildFillTriangles over many fill settings and measures the triangle list it writes: three
// points per triangle, inside a unit square whose y grows downwards. Area sums absolute cross
// products, so winding does not matter but overlapping triangles would count twice. Area checks
// how much is shown, Centroid where it lies, and the list's last point where a radial sweep stops.
// Each test passes one vector to several calls, so every call has to replace what the last one
// left.
float Area(const std::vector<glm::vec2>& triangles) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 ab = triangles[i + 1] - triangles[i];
        const glm::vec2 ac = triangles[i + 2] - triangles[i];
        area += std::abs(ab.x * ac.y - ab.y * ac.x) * 0.5f;
    }
    return area;
}

// Plain mean of the vertices, not weighted by area; a corner shared by two triangles counts twice.
// An empty list gives 0 / 0, a NaN that fails the distance check below.
glm::vec2 Centroid(const std::vector<glm::vec2>& triangles) {
    glm::vec2 sum(0.0f);
    for (const glm::vec2& p : triangles) sum += p;
    return sum / static_cast<float>(triangles.size());
}

// Radial amounts stay on eighths because angle and area agree only there: a twelfth of a turn from
// an edge midpoint covers 0.5 * 0.5 * 0.289 = 0.072 of the square, not 0.083.
TEST(FillGeometryTest, ShownAreaEqualsTheAmountForEveryMethodAndOrigin) {
    const FillMode methods[] = {FillMode::Horizontal, FillMode::Vertical, FillMode::Radial360};
    const FillOrigin origins[] = {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top, FillOrigin::Left};
    // A radial fill goes by angle; every 45 degrees from an edge midpoint covers an eighth of the area.
    const float amounts[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.875f, 1.0f};
    std::vector<glm::vec2> triangles;
    for (const FillMode method : methods) {
        for (const FillOrigin origin : origins) {
            for (const bool clockwise : {true, false}) {
                for (const float amount : amounts) {
                    BuildFillTriangles({method, origin, amount, clockwise}, triangles);
                    EXPECT_NEAR(Area(triangles), amount, 1e-4f)
                        << "method " << static_cast<int>(method) << " origin " << static_cast<int>(origin)
                        << " clockwise " << clockwise << " amount " << amount;
                    // A matching area alone would not notice triangles that stick out of the
                    // square.
                    for (const glm::vec2& p : triangles) {
                        EXPECT_TRUE(p.x >= -1e-5f && p.x <= 1.0f + 1e-5f && p.y >= -1e-5f &&
                                    p.y <= 1.0f + 1e-5f);
                    }
                }
            }
        }
    }
}

TEST(FillGeometryTest, RadialSweepEndsAtTheAngleOfTheAmount) {
    struct Case {
        FillOrigin origin;
        bool clockwise;
        float amount;
        glm::vec2 edgePoint;
    };
    // 30 degrees from the top midpoint reaches the top edge tan(30) * 0.5 to the side.
    const float side = 0.5f * std::tan(glm::radians(30.0f));
    // In the third case 0.25 of a turn clockwise from the top reaches the right midpoint (1, 0.5),
    // and the remaining 30 degrees run down the right edge to y = 0.5 + 0.289 = 0.789.
    const Case cases[] = {
        {FillOrigin::Top, true, 1.0f / 12.0f, {0.5f + side, 0.0f}},
        {FillOrigin::Top, false, 1.0f / 12.0f, {0.5f - side, 0.0f}},
        {FillOrigin::Top, true, 0.25f + 1.0f / 12.0f, {1.0f, 0.5f + side}},
        {FillOrigin::Bottom, true, 0.5f, {0.5f, 0.0f}},
        {FillOrigin::Left, false, 0.75f, {0.5f, 0.0f}},
    };
    std::vector<glm::vec2> triangles;
    for (const Case& c : cases) {
        BuildFillTriangles({FillMode::Radial360, c.origin, c.amount, c.clockwise}, triangles);
        ASSERT_FALSE(triangles.empty());
        // Relies on the output order: the last vertex written has to be the point where the sweep
        // ends, not the centre.
        EXPECT_LT(glm::distance(triangles.back(), c.edgePoint), 1e-5f)
            << "origin " << static_cast<int>(c.origin) << " amount " << c.amount << ": ends at "
            << triangles.back().x << "," << triangles.back().y;
    }
}

TEST(FillGeometryTest, AmountIsClampedAndNothingShowsAtZero) {
    // Starts with a stray point, so an empty result shows that a zero amount also clears old
    // contents.
    std::vector<glm::vec2> triangles{{0.0f, 0.0f}};
    BuildFillTriangles({FillMode::Radial360, FillOrigin::Top, 0.0f, true}, triangles);
    EXPECT_TRUE(triangles.empty());
    BuildFillTriangles({FillMode::Vertical, FillOrigin::Bottom, -2.0f, true}, triangles);
    EXPECT_TRUE(triangles.empty());
    BuildFillTriangles({FillMode::Horizontal, FillOrigin::Left, 7.0f, true}, triangles);
    EXPECT_NEAR(Area(triangles), 1.0f, 1e-6f);
}

TEST(FillGeometryTest, SmallFillsSitAtTheirOrigin) {
    struct Case {
        FillSettings fill;
        glm::vec2 near;
    };
    // y grows downwards: the bottom edge is y = 1.
    const Case cases[] = {
        {{FillMode::Horizontal, FillOrigin::Left, 0.1f, true}, {0.05f, 0.5f}},
        {{FillMode::Horizontal, FillOrigin::Right, 0.1f, true}, {0.95f, 0.5f}},
        {{FillMode::Vertical, FillOrigin::Bottom, 0.1f, true}, {0.5f, 0.95f}},
        {{FillMode::Vertical, FillOrigin::Top, 0.1f, true}, {0.5f, 0.05f}},
        // A thin clockwise wedge from the top edge leans right of the top midpoint.
        {{FillMode::Radial360, FillOrigin::Top, 0.05f, true}, {0.56f, 0.2f}},
        {{FillMode::Radial360, FillOrigin::Top, 0.05f, false}, {0.44f, 0.2f}},
        {{FillMode::Radial360, FillOrigin::Bottom, 0.05f, true}, {0.44f, 0.8f}},
        {{FillMode::Radial360, FillOrigin::Right, 0.05f, true}, {0.8f, 0.56f}},
    };
    std::vector<glm::vec2> triangles;
    for (const Case& c : cases) {
        BuildFillTriangles(c.fill, triangles);
        const glm::vec2 centroid = Centroid(triangles);
        // The tolerance is tight enough to catch a wrong direction. The 18 degree clockwise wedge
        // from the top has its vertex mean near (0.554, 0.167), about 0.03 from the expected
        // point; its mirror image at x = 0.446 would be about 0.12 away.
        EXPECT_LT(glm::distance(centroid, c.near), 0.08f)
            << "method " << static_cast<int>(c.fill.method) << " origin " << static_cast<int>(c.fill.origin)
            << " clockwise " << c.fill.clockwise << ": centroid " << centroid.x << "," << centroid.y;
    }
}

}  // namespace
}  // namespace engine
