// worldmap: writes the world map picture, drawn from the generated ground, as a PNG.
#include "tools/worldgen/WorldLayout.h"
#include "tools/worldmap/WorldMap.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Checks the arguments, generates the heights and draws them with the same default layout, then
// saves the picture. Returns 2 for bad arguments, 1 when the PNG cannot be written and 0 on
// success.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: quen_worldmap OUTPUT.png [SIZE_PIXELS]\n");
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 512;
    // Text that is not a number reads as 0 and is refused here. The default of 512 passes, so
    // argv[2] is used only when it was given.
    if (size < 16 || size > 4096) {
        std::fprintf(stderr, "quen_worldmap: the size must be 16 to 4096 pixels, not %s\n", argv[2]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
    const worldgen::WorldLayout layout;
    const engine::Image picture = worldmap::DrawWorldMap(layout, worldgen::GenerateHeights(layout), size);
    if (auto written = engine::WritePngFile(out.string(), picture); !written) {
        std::fprintf(stderr, "quen_worldmap: %s\n", written.Error().c_str());
        return 1;
    }
    std::printf("world map: %d x %d pixels in %s\n", size, size, out.c_str());
    return 0;
}
