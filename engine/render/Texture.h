// RGBA8 2D textures, from images in memory or from image files.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Image.h"
#include "engine/render/RenderResult.h"

#include <string>

namespace engine {

/// How a texture is sampled between texels.
enum class TextureFilter { Linear, Nearest };

/// Owns one GL texture, clamped at the edges. Move-only; needs a current GL context.
class Texture {
public:
    Texture() = default;
    /// Uploads the image (top row first, so v = 0 is the image's top).
    explicit Texture(const Image& image, TextureFilter filter = TextureFilter::Linear);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Loads a PNG (or other stb_image format) file.
    static RenderResult<Texture> Load(const std::string& path, TextureFilter filter = TextureFilter::Linear);
    /// Loads a file, or warns and returns the placeholder when it is missing or broken.
    static Texture LoadOrPlaceholder(const std::string& path, TextureFilter filter = TextureFilter::Linear);
    /// A small magenta and black checkerboard that stands in for missing art.
    static Texture Placeholder();

    /// Replaces every texel with an image of the same size. The id stays, so draws already queued
    /// with this texture show the new texels.
    void Update(const Image& image);
    void Bind(GLuint unit) const;
    bool IsEmpty() const { return id_ == 0; }
    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
