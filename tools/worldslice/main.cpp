// worldslice: writes the world's object templates (WorldTerrain, WorldWater, ...) into a folder.
#include "tools/worldslice/WorldSlice.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

// Stops at the first file that fails and returns 1, leaving the templates already written in
// place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quen_worldslice TEMPLATES_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // The templates and the start point must come from this same layout, or the printed position
    // may not fit the written ground.
    const worldgen::WorldLayout layout;
    for (const worldslice::NamedTemplate& t : worldslice::BuildWorldSlice(layout)) {
        const std::filesystem::path file = out / (t.name + ".json");
        // Replaces an existing file but creates no folders, so the output folder must already
        // exist.
        std::ofstream stream(file);
        stream << worldslice::LayOut(t.root);
        if (!stream) {
            std::fprintf(stderr, "quen_worldslice: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    const engine::Vector3 start = worldslice::StartPoint(layout);
    std::printf("world slice written to %s; the owl starts at %.2f %.2f %.2f\n", out.c_str(), start.x,
                start.y, start.z);
    return 0;
}
