// The log seam of the platform services, so they can report without depending on engine/core.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Severity of a platform line; the owner maps it onto the engine log's levels.
enum class PlatformLogLevel { Info, Warning };

/// Receives one line per call. An empty sink sends the lines to standard error.
using PlatformLogSink = std::function<void(PlatformLogLevel, std::string_view)>;

}  // namespace engine
