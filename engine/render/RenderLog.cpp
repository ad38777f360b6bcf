// Default warning output of the renderer and the hook that redirects it.
#include "engine/render/RenderLog.h"

#include <cstdio>

namespace engine {
namespace {

void WriteToStandardError(std::string_view text) {
    std::fprintf(stderr, "[render] %.*s\n", static_cast<int>(text.size()), text.data());
}

RenderWarningSink currentSink = WriteToStandardError;

}  // namespace

void SetRenderWarningSink(RenderWarningSink sink) {
    currentSink = sink ? sink : WriteToStandardError;
}

void RenderWarning(std::string_view text) {
    currentSink(text);
}

}  // namespace engine
