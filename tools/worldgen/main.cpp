// worldgen: writes the world's height field (raw little-endian float32) and its layout as JSON.
#include "tools/worldgen/WorldLayout.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quen_worldgen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    const worldgen::WorldLayout layout;
    const std::vector<float> heights = worldgen::GenerateHeights(layout);

    std::ofstream raw(out / "world.r32", std::ios::binary);
    // The samples have no header, so a reader needs the resolution from the JSON: 257 x 257 floats
    // make 264,196 bytes.
    raw.write(reinterpret_cast<const char*>(heights.data()),
              static_cast<std::streamsize>(heights.size() * sizeof(float)));
    nlohmann::json meta;
    meta["size"] = layout.size;
    meta["resolution"] = layout.resolution;
    meta["cellSize"] = layout.cellSize();
    // World x and z of the first sample, -1024 and -1024 for a size of 2048.
    meta["origin"] = {-layout.half(), -layout.half()};
    meta["waterLevel"] = layout.waterLevel;
    float lo = 1e9f, hi = -1e9f;
    for (float h : heights) {
        lo = std::min(lo, h);
        hi = std::max(hi, h);
    }
    meta["minHeight"] = lo;
    meta["maxHeight"] = hi;
    std::ofstream(out / "world.json") << meta.dump(2) << "\n";
    if (!raw || !std::ofstream(out / "world.json", std::ios::app)) {
        std::fprintf(stderr, "quen_worldgen: cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("world: %d x %d heights, %.1f to %.1f m\n", layout.resolution, layout.resolution, lo, hi);
    return 0;
}
