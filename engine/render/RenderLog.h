// Where the renderer's warnings go until the app routes them into the engine log.
#pragma once

#include <string_view>

namespace engine {

/// Receives one warning line, without a trailing newline.
using RenderWarningSink = void (*)(std::string_view text);

/// Sends renderer warnings to `sink`; nullptr restores the default (standard error).
void SetRenderWarningSink(RenderWarningSink sink);
/// Reports a recoverable problem such as a missing asset that was replaced by a placeholder.
void RenderWarning(std::string_view text);

}  // namespace engine
