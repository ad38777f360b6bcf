// GLSL sources of the 3D passes.
#pragma once

namespace engine::scene_shaders {

/// Lit, fogged, instanced meshes.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// The full-screen sky gradient (a single triangle generated from gl_VertexID).
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::scene_shaders
