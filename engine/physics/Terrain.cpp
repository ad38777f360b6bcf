// Loading, checking and sampling the terrain's heights.
#include "engine/physics/Terrain.h"

#include "engine/core/Assets.h"
#include "engine/core/GridSurface.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/TerrainCollider.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Scene files name files under assets/ only: no absolute paths and no way up and out.
bool IsSafeAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // Checks the path piece by piece between slashes: "a/../b" is refused at its second piece,
    // while "a..b" passes because the dots are only part of a name. After a trailing slash start
    // equals the size, which compare still accepts as an empty piece.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// On failure `why` is filled and `out` is left as it was. An empty file counts as read and gives
// no values; EnsureLoaded then rejects the empty grid.
bool ReadFloats(const std::string& path, std::vector<float>& out, std::string& why) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "cannot open " + path;
        return false;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() % sizeof(float) != 0) {
        why = path + " is not a whole number of 32-bit floats";
        return false;
    }
    out.resize(bytes.size() / sizeof(float));
    for (size_t i = 0; i < out.size(); ++i) {
        // Little-endian on disk whatever the machine's byte order.
        uint32_t bits = 0;
        // The bytes 00 00 80 3F give 0x3F800000, which is 1.0. The step through unsigned char
        // keeps bytes from 0x80 up from spreading their sign over the higher bits.
        for (size_t k = 0; k < 4; ++k)
            bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i * 4 + k])) << (8 * k);
        out[i] = std::bit_cast<float>(bits);
    }
    return true;
}

}  // namespace

void Terrain::Awake() {
    EnsureLoaded();
}

void Terrain::OnDestroy() {
    // The collider's shape reads these heights; it must let go of them before they go.
    destroyed_ = true;
    // Setting destroyed_ has to come first: TerrainCollider::terrain() then returns nullptr, so a
    // rebuild ends in an empty shape instead of reading these heights again.
    if (auto* collider = GetComponent<TerrainCollider>()) collider->HeightsChanged();
}

void Terrain::EnsureLoaded() {
    if (loaded_) return;
    // Set before the work, so bad data is reported once and not again at each later call. Only
    // SetHeights clears it.
    loaded_ = true;
    if (heights.empty() && !heightsFile.empty()) {
        if (!IsSafeAssetPath(heightsFile))
            return Reject("heightsFile", "\"" + heightsFile + "\" is not a path under assets/");
        std::string why;
        if (!ReadFloats(Assets::PathOf(heightsFile), heights, why)) return Reject("heightsFile", why);
        // Rounding only proposes a side length; the count check below confirms it. A file of 10
        // values gives 3, and 9 is not 10, so it is rejected.
        if (resolution == 0) {
            resolution = static_cast<int>(std::lround(std::sqrt(static_cast<double>(heights.size()))));
        }
    }
    if (heights.empty()) return Reject("heights", "no heights and no heightsFile");
    // Must come before the count check, where a negative resolution would turn into a huge
    // unsigned number.
    if (resolution < 2) return Reject("resolution", "needs at least 2 samples per side");
    if (heights.size() != static_cast<size_t>(resolution) * static_cast<size_t>(resolution)) {
        return Reject("heights", "expected " + std::to_string(resolution * resolution) + " values, found " +
                                     std::to_string(heights.size()));
    }
    // Written as a negation so that NaN is refused as well.
    if (!(cellSize > 0)) return Reject("cellSize", "must be above 0");
    MeasureHeights();
}

void Terrain::Reject(const std::string& key, const std::string& why) {
    Log::Error("Terrain " + object().Path() + ": " + key + ": " + why);
    // Clearing both makes HasHeights false, and measuring again sets both height limits to 0, so
    // nothing of the bad data stays in use.
    resolution = 0;
    heights.clear();
    MeasureHeights();
}

void Terrain::MeasureHeights() {
    // With no heights both iterators point at the end and must not be read, hence the checks
    // below.
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    minHeight_ = heights.empty() ? 0.0f : *low;
    maxHeight_ = heights.empty() ? 0.0f : *high;
}

bool Terrain::HasHeights() const {
    return resolution >= 2 &&
           heights.size() == static_cast<size_t>(resolution) * static_cast<size_t>(resolution);
}

void Terrain::SetHeights(int newResolution, std::vector<float> newHeights) {
    resolution = newResolution;
    heights = std::move(newHeights);
    // Without this, an empty newHeights would make EnsureLoaded read the old file again.
    heightsFile.clear();
    loaded_ = false;
    EnsureLoaded();
    // Told only after the new data has been checked, so the collider finds either a complete grid
    // or an empty one.
    if (auto* collider = GetComponent<TerrainCollider>()) collider->HeightsChanged();
}

Vector3 Terrain::cornerPosition() const {
    return transform().position() + origin;
}

float Terrain::SampleHeight(float worldX, float worldZ) const {
    const Vector3 corner = cornerPosition();
    if (!HasHeights()) return corner.y;
    const int cells = resolution - 1;
    const float x = std::clamp((worldX - corner.x) / cellSize, 0.0f, static_cast<float>(cells));
    const float z = std::clamp((worldZ - corner.z) / cellSize, 0.0f, static_cast<float>(cells));
    // On the far edge the position equals the cell count, which would start a cell outside the
    // grid. With 3 samples 2 units apart and worldX 5 units from the corner, x is clamped from 2.5
    // to 2, the column is 1 and the fraction within the cell 1.
    const int col = std::min(static_cast<int>(x), cells - 1);
    const int row = std::min(static_cast<int>(z), cells - 1);
    const auto at = [&](int r, int c) { return heights[static_cast<size_t>(r) * resolution + c]; };
    const float h =
        GridCellHeight({row, col, at(row, col), at(row, col + 1), at(row + 1, col), at(row + 1, col + 1)},
                       x - static_cast<float>(col), z - static_cast<float>(row));
    return corner.y + h;
}

void Terrain::Reflect(TypeBuilder<Terrain>& t) {
    t.Field("resolution", &Terrain::resolution)
        .Field("cellSize", &Terrain::cellSize)
        .Field("origin", &Terrain::origin);
    t.Field("heights", &Terrain::heights).Field("heightsFile", &Terrain::heightsFile);
}

QUEN_REGISTER(Terrain, Behaviour);

}  // namespace engine
