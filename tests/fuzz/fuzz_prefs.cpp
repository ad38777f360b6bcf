// The preference store from arbitrary bytes: opening never throws, and what it kept survives a save
// and a reopen unchanged.
#include "tests/fuzz/FuzzSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const fs::path dir = quenfuzz::ScratchDir() / "prefs";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    engine::Log::Clear();
    engine::Prefs::Open(dir.string());
    const auto opened = engine::Prefs::All();
    // A full disk fails the save too; the logged reason tells it from a fault of the store.
    if (!engine::Prefs::Save()) quenfuzz::Check(false, engine::Log::Lines().back().text.c_str());
    engine::Prefs::Open(dir.string());
    quenfuzz::Check(engine::Prefs::All() == opened, "round trip keeps every key");
    quenfuzz::Check(engine::Log::Count(engine::LogLevel::Warning) <= 1, "one warning at most");
    engine::Prefs::Close();
    return 0;
}
