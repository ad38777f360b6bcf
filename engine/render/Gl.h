// The one place that pulls in OpenGL 3.3 core declarations; Linux's libGL exports them directly.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/glcorearb.h>
