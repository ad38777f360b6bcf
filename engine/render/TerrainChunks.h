// The chunk meshes of one terrain, rebuilt when its heights are replaced.
#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class Terrain;
class TerrainRenderer;

/// A terrain cut into square chunks, each with its world bounds for culling. Needs a GL context.
class TerrainChunks {
public:
    struct Chunk {
        Mesh mesh;
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };

    /// Builds the chunks on first call and again when the terrain's heights, placement or chunk size
    /// changed; returns whether it built.
    bool Update(const Terrain& terrain, const TerrainRenderer& look);
    std::span<const Chunk> Chunks() const { return chunks_; }

private:
    struct Signature {
        const float* heights = nullptr;
        std::size_t count = 0;
        int resolution = 0;
        float cellSize = 0.0f;
        glm::vec3 corner{0.0f};
        int chunkCells = 0;
        bool operator==(const Signature&) const = default;
    };

    Signature built_;
    std::vector<Chunk> chunks_;
};

}  // namespace engine
