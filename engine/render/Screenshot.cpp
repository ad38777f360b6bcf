// Framebuffer read-back with GL's bottom-up rows turned top-down.
#include "engine/render/Screenshot.h"

#include "engine/render/Gl.h"

namespace engine {

// Copies the bound framebuffer into an image, flips the rows and, when saving, passes the result
// straight to the PNG writer.
Image ReadFramebuffer(int width, int height) {
    // Sized first, because glReadPixels writes through the raw pointer.
    Image image = Image::Filled(width, height, {0, 0, 0, 0});
    // This is context state and stays at 1 afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipRows();
    return image;
}

RenderResult<> SaveScreenshot(const std::string& path, int width, int height) {
    return WritePngFile(path, ReadFramebuffer(width, height));
}

}  // namespace engine
