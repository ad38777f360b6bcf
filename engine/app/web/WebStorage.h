// The data folder of the browser build: emscripten's IndexedDB file system, synced after each save.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Mounts the browser's persistent storage at `dir` and starts reading it back. Files written there
/// (the preference store, the settings) are copied to IndexedDB by `SyncIfChanged`, which the main
/// loop calls every frame: a save is stored within a frame of being written, and survives a reload.
class WebStorage {
public:
    explicit WebStorage(std::string dir);

    /// The stored files are back in `dir`; nothing may read it before.
    bool Ready() const;
    /// Starts a write to IndexedDB when a file in the folder changed since the last one.
    void SyncIfChanged();
    const std::string& dir() const { return dir_; }

private:
    std::filesystem::file_time_type NewestWrite() const;

    std::string dir_;
    std::filesystem::file_time_type synced_{};
};

}  // namespace engine
