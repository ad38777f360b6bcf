// The landscape's height field: what the renderer draws, what TerrainCollider collides with and what
// ray casts hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace engine {

/// A square grid of heights. Columns run along +x and rows along +z; sample (row 0, column 0) sits at the
/// object's position plus `origin`, and every height is added to that corner's y. The object's rotation
/// and scale are ignored. Each grid cell is two triangles: cells whose row + column is even are split
/// along the diagonal from (row, col + 1) to (row + 1, col), the others from (row, col) to
/// (row + 1, col + 1). This is how Bullet splits its height field; whatever draws the terrain must split
/// the same way for the picture to match what rays and bodies meet.
///
/// Heights come from the scene file, either inline (`heights`) or from `heightsFile`: a path under
/// assets/ to a raw file of little-endian 32-bit floats, resolution x resolution values, row after row.
/// With `resolution` 0 the file's length decides it (it must hold a square number of values). Data that
/// does not fit logs one error naming the object and key, and the terrain is left empty (flat at the
/// corner's height, colliding with nothing).
class Terrain final : public Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    /// World-space height of the surface under (worldX, worldZ); points outside the grid take the
    /// nearest edge.
    float SampleHeight(float worldX, float worldZ) const;
    /// Replaces the heights (newResolution x newResolution values, row after row) and rebuilds the collider.
    void SetHeights(int newResolution, std::vector<float> newHeights);
    /// World position of sample (row 0, column 0).
    Vector3 cornerPosition() const;
    /// Edge length of the square, units.
    float worldSize() const { return resolution > 1 ? static_cast<float>(resolution - 1) * cellSize : 0.0f; }
    /// Whether the grid holds at least 2 x 2 samples (after loading).
    bool HasHeights() const;
    /// Lowest and highest height above the corner; both 0 when empty.
    float minHeight() const { return minHeight_; }
    float maxHeight() const { return maxHeight_; }
    /// Loads `heightsFile` and checks the data if that has not happened yet (Awake does it).
    void EnsureLoaded();

    static void Reflect(TypeBuilder<Terrain>& t);

    /// Samples along each side (at least 2); 0 to take it from `heightsFile`. Default 0.
    int resolution = 0;
    /// Distance between neighbouring samples, units. Default 1.
    float cellSize = 1.0f;
    /// Offset of sample (row 0, column 0) from the object's position, units. Default (0, 0, 0).
    Vector3 origin{0};
    /// resolution x resolution heights in units, row after row; empty to read `heightsFile`.
    std::vector<float> heights;
    /// Path under assets/ of raw little-endian float32 heights; used when `heights` is empty.
    std::string heightsFile;

private:
    /// Leaves the terrain empty after bad data, with one error line.
    void Reject(const std::string& key, const std::string& why);
    void MeasureHeights();

    friend class TerrainCollider;
    bool loaded_ = false;
    bool destroyed_ = false;
    float minHeight_ = 0;
    float maxHeight_ = 0;
};

}  // namespace engine
