// quenmoor: the windowed game.
#include "apps/buildinfo/BuildInfo.h"

#include "engine/app/Sanitizers.h"
#include "engine/app/WindowedGame.h"
#include "engine/app/WindowedOptions.h"

#include <cstdio>

int main(int argc, char** argv) {
    engine::WindowedOptions options;
    std::string error;
    bool help = false;
    if (!engine::ParseWindowedOptions(argc, argv, options, error, help)) {
        std::fprintf(stderr, "quenmoor: %s\n%s", error.c_str(), engine::WindowedUsage());
        return 2;
    }
    if (help) {
        std::fputs(engine::WindowedUsage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s\n", quenmoor::VersionLine("quenmoor").c_str());
        return 0;
    }
    return engine::RunWindowedGame(options);
}

#if defined(QUEN_ADDRESS_SANITIZER)
// Mesa's software rasteriser keeps compiler and state caches it never frees, and the D-Bus client
// SDL talks to under X keeps a buffer; neither is ours. The sanitizer runtime looks this name up.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}
#endif
