// The screen size, kept for the whole process.
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {
namespace {

int gWidth = 1280;
int gHeight = 720;

}  // namespace

int Screen::width() {
    return gWidth;
}

int Screen::height() {
    return gHeight;
}

void Screen::SetSize(int width, int height) {
    gWidth = std::max(width, 1);
    gHeight = std::max(height, 1);
}

}  // namespace engine
