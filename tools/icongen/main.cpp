// quen_icongen: writes the owl icon at every hicolor size as OUTPUT/NxN/apps/NAME.png.
#include "OwlIcon.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quen_icongen OUTPUT_FOLDER ICON_NAME\n";
        return 2;
    }
    for (const int size : icongen::IconSizes()) {
        const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / dimensions / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::string file = (folder / (std::string(argv[2]) + ".png")).string();
        const std::vector<uint8_t> pixels = icongen::DrawOwlIcon(size);
        if (error || !stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
            std::cerr << "quen_icongen: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
