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
    /// Reads `<dir>/prefs.json`. A file that cannot be parsed is moved aside with one warning and
    /// the store starts empty; a missing file is an empty store.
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

    static const std::map<std::string, int32_t>& All();
    static std::string FilePath();
};

}  // namespace engine
