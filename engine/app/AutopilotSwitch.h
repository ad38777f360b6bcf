// The apps' --autopilot: the project's pilot, added to the running world for the rest of the run.
#pragma once

namespace engine {

class World;

/// The template that holds the project's pilot, in assets/templates/.
inline constexpr const char* kAutopilotTemplate = "Autopilot";

/// Instantiates the pilot's template at the root and keeps it across scene loads; false with an error
/// line if the project has no such template.
bool StartAutopilot(World& world);

}  // namespace engine
