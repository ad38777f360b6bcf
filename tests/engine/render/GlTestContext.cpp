// The offscreen SDL window and GL context behind GlTest.
#include "GlTestContext.h"

#include "engine/render/Gl.h"
#include "engine/render/Screenshot.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

namespace engine::test {
namespace {

struct SharedContext {
    bool ready = false;
    std::string error;
};

// Made once per process and deliberately never torn down: Mesa unloads its driver when the last
// context goes, and the leak checker then reports the driver's internal allocations.
const SharedContext& Context() {
    static const SharedContext context = [] {
        SharedContext made;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Mesa's on-disk shader cache loads compiled shaders on a worker thread whose thread-local
        // storage the leak checker then trips over at exit; tests compile afresh every time.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            made.error = std::string("SDL video with the offscreen driver failed: ") + SDL_GetError();
            return made;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_Window* window =
            SDL_CreateWindow("render tests", 0, 0, kViewWidth, kViewHeight, SDL_WINDOW_OPENGL);
        if (!window) {
            made.error = std::string("cannot create an offscreen GL window: ") + SDL_GetError();
            return made;
        }
        if (!SDL_GL_CreateContext(window)) {
            made.error = std::string("cannot create a GL 3.3 core context: ") + SDL_GetError();
            return made;
        }
        made.ready = true;
        return made;
    }();
    return context;
}

}  // namespace

bool EnsureGlContext(std::string& error) {
    const SharedContext& context = Context();
    error = context.error;
    return context.ready;
}

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

OffscreenTarget::~OffscreenTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

void OffscreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

Image OffscreenTarget::Read() const {
    Bind();
    return ReadFramebuffer(width_, height_);
}

void GlTest::SetUp() {
    std::string error;
    ASSERT_TRUE(EnsureGlContext(error)) << "render tests need an OpenGL 3.3 core context: " << error;
    ClearFrame();
}

void GlTest::ClearFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kViewWidth, kViewHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Image GlTest::Capture() const {
    return ReadFramebuffer(kViewWidth, kViewHeight);
}

glm::ivec4 ToBytes(const glm::vec4& colour) {
    return glm::ivec4(glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f));
}

bool Near(glm::u8vec4 pixel, const glm::ivec4& expected, int tolerance) {
    const glm::ivec4 difference = glm::abs(glm::ivec4(pixel) - expected);
    return difference.r <= tolerance && difference.g <= tolerance && difference.b <= tolerance &&
           difference.a <= tolerance;
}

std::string Describe(glm::u8vec4 pixel) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", pixel.r, pixel.g, pixel.b, pixel.a);
    return text;
}

}  // namespace engine::test

// Mesa's software rasteriser keeps compiler and state caches it never frees; they are not ours.
// The sanitizer runtime looks this name up; it must be spelled as it is.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:swrast_dri.so\n";
}
