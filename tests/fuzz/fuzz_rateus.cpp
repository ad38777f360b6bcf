// The rate prompt's data asset from arbitrary bytes: a value or an error, never an exception.
#include "tests/fuzz/FuzzSupport.h"

#include "engine/platform/RateUsData.h"

#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = quenfuzz::ScratchDir() / "RateUsData.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto read = engine::RateUsData::LoadFile(file.string(), error);
    quenfuzz::Check(read.has_value() || !error.empty(), "a failed read says why");
    return 0;
}
