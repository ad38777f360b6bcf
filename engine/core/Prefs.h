// The persistent preference store: 32-bit integers by string key, saved as JSON in the data folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {

/// Process-wide integer store. Lives in memory; Save writes `<data dir>/prefs.json` atomically.
/// Without a data folder (Open never called) the store is memory-only and Save writes nothing.
class Prefs {
public:
    /// Reads `<dir>/prefs.json`. Keys that are not 32-bit integers are dropped with one warning naming
    /// them (the file as it was is copied aside); a file that cannot be read as a whole is moved aside
    /// and the store takes prefs.json.bak, or starts empty. A missing file is an empty store.
    /// The folder is locked while open: a second process on it gets a warning and a store that reads
    /// the file but saves nothing.
    static void Open(const std::string& dir);
    /// Forgets the folder and every key (tests).
    static void Close();

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes the store (temporary file, flush, rename); the previous file is kept as prefs.json.bak.
    /// Returns false, with an error line, when the file could not be written.
    static bool Save();
    /// Whether Save writes to disk (a folder is open and this process holds its lock).
    static bool Persistent();

    static const std::map<std::string, int32_t>& All();
    static std::string FilePath();
};

}  // namespace engine
