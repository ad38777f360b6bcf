// The one place that pulls in the OpenGL declarations: 3.3 core on the desktop (Linux's libGL exports
// them directly), OpenGL ES 3.0 in the browser (WebGL2), picked by CMake with QUEN_GL_ES.
#pragma once

#include <string_view>

#if defined(QUEN_GL_ES)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/glcorearb.h>
#endif

namespace engine {

/// Shaders are written once in GLSL 3.30; their `#version` line is replaced by this at load. GLSL ES
/// 3.00 also needs the precision that desktop GLSL implies.
#if defined(QUEN_GL_ES)
inline constexpr std::string_view kShaderHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr std::string_view kShaderHeader = "#version 330 core\n";
#endif

}  // namespace engine
