// quen_icongen: writes the owl icon at every hicolor size as OUTPUT/NxN/apps/NAME.png, or once as the
// HUD's owl button sprite.
#include "OwlIcon.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

// The size the owl button's sprite is drawn at: crisp up to twice the reference resolution.
constexpr int kSpriteSize = 128;

bool WritePng(const std::string& file, int size) {
    const std::vector<uint8_t> pixels = icongen::DrawOwlIcon(size);
    if (stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) return true;
    std::cerr << "quen_icongen: cannot write " << file << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quen_icongen OUTPUT_FOLDER ICON_NAME\n"
                     "       quen_icongen --sprite FILE.png\n";
        return 2;
    }
    if (std::string(argv[1]) == "--sprite") return WritePng(argv[2], kSpriteSize) ? 0 : 1;
    for (const int size : icongen::IconSizes()) {
        const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / dimensions / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error || !WritePng((folder / (std::string(argv[2]) + ".png")).string(), size)) return 1;
    }
    return 0;
}
