// Reading back what was rendered and saving it as a PNG.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/RenderResult.h"

#include <string>

namespace engine {

/// The bound framebuffer's colour as an image, top row first. Read it before swapping buffers.
Image ReadFramebuffer(int width, int height);
/// ReadFramebuffer, then writes it to `path` as a PNG.
RenderResult<> SaveScreenshot(const std::string& path, int width, int height);

}  // namespace engine
