// The one place that pulls in the OpenGL declarations: 3.3 core on the desktop (Linux's libGL exports
// them directly), OpenGL ES 3.0 in the browser (WebGL2), picked by CMake with QUEN_GL_ES.
#pragma once

#if defined(QUEN_GL_ES)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/glcorearb.h>
#endif
