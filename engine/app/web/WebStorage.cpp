// IndexedDB-backed storage through emscripten's IDBFS (the page side is page.js).
#include "engine/app/web/WebStorage.h"

#include <emscripten/emscripten.h>
#include <system_error>
#include <utility>

namespace engine {

WebStorage::WebStorage(std::string dir) : dir_(std::move(dir)) {
    // page.js, packed in front of the game's JavaScript, does the work.
    EM_ASM({ Module.quenStorageMount(UTF8ToString($0)); }, dir_.c_str());
}

bool WebStorage::Ready() const {
    return EM_ASM_INT({ return Module.quenStorage.ready ? 1 : 0; }) != 0;
}

void WebStorage::SyncIfChanged() {
    const std::filesystem::file_time_type newest = NewestWrite();
    if (newest <= synced_) return;
    synced_ = newest;
    EM_ASM({ Module.quenStorageSync(); });
}

std::filesystem::file_time_type WebStorage::NewestWrite() const {
    std::filesystem::file_time_type newest{};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, error)) {
        const auto written = entry.last_write_time(error);
        if (!error && written > newest) newest = written;
    }
    return newest;
}

}  // namespace engine
