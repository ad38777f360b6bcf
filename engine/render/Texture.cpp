// Texture upload and the placeholder used for missing images.
#include "engine/render/Texture.h"

#include "engine/render/RenderLog.h"

#include <utility>

namespace engine {

// Owns one OpenGL texture name: construction uploads an RGBA image, a move hands the name over and
// leaves 0 behind, and destruction or being assigned over deletes it. Load passes a file error
// back to the caller, while LoadOrPlaceholder logs it and supplies a checkerboard instead.
// Creating, updating, binding and deleting all need the GL context current on the calling thread.
Texture::Texture(const Image& image, TextureFilter filter) : width_(image.width), height_(image.height) {
    const GLint glFilter = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Unpack alignment is context state that other uploads may have changed, so it is set before
    // each upload; 1 means rows without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // Only level 0 is uploaded. OpenGL's default minifying filter expects mipmaps and would leave
    // the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Overwrites the existing storage without reallocating it. The image must have the texture's own
// width and height, since GL reads width_ x height_ x 4 bytes from it.
void Texture::Update(const Image& image) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    // Without this check, self-assignment would delete the texture it is meant to keep.
    if (this != &other) {
        if (id_) glDeleteTextures(1, &id_);
        id_ = std::exchange(other.id_, 0);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

RenderResult<Texture> Texture::Load(const std::string& path, TextureFilter filter) {
    auto image = LoadImageFile(path);
    if (!image) return RenderResult<Texture>::Fail(image.Error());
    return RenderResult<Texture>::Ok(Texture(image.Value(), filter));
}

Texture Texture::LoadOrPlaceholder(const std::string& path, TextureFilter filter) {
    auto texture = Load(path, filter);
    if (texture) return std::move(texture).Value();
    RenderWarning(texture.Error() + "; using the placeholder texture");
    return Placeholder();
}

Texture Texture::Placeholder() {
    constexpr int kSize = 8;
    Image image = Image::Filled(kSize, kSize, {0, 0, 0, 255});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Halving the coordinates makes squares of 2 x 2 texels: (0, 0) and (1, 1) are
            // magenta, while (2, 0) sums to 1 and stays black.
            if ((x / 2 + y / 2) % 2 == 0) image.Set(x, y, {255, 0, 255, 255});
        }
    }
    return Texture(image, TextureFilter::Nearest);
}

// The chosen unit stays active afterwards, so later glBindTexture calls, including the one in
// Update, act on it.
void Texture::Bind(GLuint unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace engine
