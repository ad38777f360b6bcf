// Preference store: atomic saves with a kept backup, recovery key by key, one writer per folder.
#include "engine/core/Prefs.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.json";
constexpr const char* kBackupName = "prefs.json.bak";
constexpr const char* kLockName = "prefs.lock";
/// Temporary files start with these; one left by a killed process is removed at the next open.
constexpr const char* kTempPrefix = "prefs.json.tmp-";
constexpr const char* kBackupTempPrefix = "prefs.json.bak.tmp-";

struct Store {
    std::string dir;
    std::map<std::string, int32_t> values;
    /// Descriptor holding the folder's advisory lock, or -1.
    int lockFd = -1;
    /// False while another process owns the folder: this one then keeps its changes in memory.
    bool writable = false;
    unsigned saveCount = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

void ReleaseLock(Store& store) {
    if (store.lockFd >= 0) ::close(store.lockFd);
    store.lockFd = -1;
    store.writable = false;
}

/// Takes the folder's lock without waiting; false when another process holds it.
bool TakeLock(Store& store) {
    const fs::path lock = fs::path(store.dir) / kLockName;
    store.lockFd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (store.lockFd < 0) return true;  // A folder without a lock file still saves, as before.
    if (::flock(store.lockFd, LOCK_EX | LOCK_NB) == 0) return true;
    ::close(store.lockFd);
    store.lockFd = -1;
    return false;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

void RemoveStaleTemporaries(const fs::path& dir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (StartsWith(name, kTempPrefix) || StartsWith(name, kBackupTempPrefix))
            fs::remove(entry.path(), ec);
    }
}

enum class ParseResult { Whole, SomeKeysDropped, Unreadable };

/// Every key that holds a 32-bit integer; the names of the others go to `dropped`.
ParseResult ParseStore(const std::string& text, std::map<std::string, int32_t>& out,
                       std::vector<std::string>& dropped) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return ParseResult::Unreadable;
    for (const auto& [key, value] : doc.items()) {
        // Unsigned JSON numbers are checked on their own: read as signed, 2^64-1 would pass as -1.
        const bool fits =
            value.is_number_unsigned()
                ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                : value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                      value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (fits) {
            out[key] = static_cast<int32_t>(value.get<int64_t>());
        } else {
            dropped.push_back(key);
        }
    }
    return dropped.empty() ? ParseResult::Whole : ParseResult::SomeKeysDropped;
}

bool ReadWholeFile(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

/// A free name for keeping an unreadable store next to the original.
fs::path AsideName(const fs::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    fs::path aside = file;
    aside.replace_filename("prefs.corrupt-" + std::to_string(stamp) + ".json");
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside.replace_filename("prefs.corrupt-" + std::to_string(stamp) + "-" + std::to_string(n) + ".json");
    }
    return aside;
}

std::string JoinQuoted(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) out += (out.empty() ? "\"" : ", \"") + key + "\"";
    return out;
}

/// Reads the store file into `store`, recovering what can be recovered, with one warning when
/// anything was dropped or replaced.
void ReadStore(Store& store) {
    std::error_code ec;
    const fs::path file = fs::path(store.dir) / kFileName;
    if (!fs::exists(file, ec)) return;
    std::string text;
    std::vector<std::string> dropped;
    const ParseResult result =
        ReadWholeFile(file, text) ? ParseStore(text, store.values, dropped) : ParseResult::Unreadable;
    if (result == ParseResult::Whole) return;
    const fs::path aside = AsideName(file);
    if (result == ParseResult::SomeKeysDropped) {
        // The good keys stay in use; the file as it was is kept for whoever wants to look.
        fs::copy_file(file, aside, ec);
        Log::Warning("Preference store " + file.string() + ": dropped " + JoinQuoted(dropped) +
                     " (not 32-bit integers) and kept the other keys; the original is kept as " +
                     aside.string());
        return;
    }
    fs::rename(file, aside, ec);
    store.values.clear();
    std::string backupText;
    std::vector<std::string> droppedFromBackup;
    const fs::path backup = fs::path(store.dir) / kBackupName;
    const bool fromBackup =
        fs::exists(backup, ec) && ReadWholeFile(backup, backupText) &&
        ParseStore(backupText, store.values, droppedFromBackup) != ParseResult::Unreadable;
    if (!fromBackup) store.values.clear();
    Log::Warning(
        "Preference store " + file.string() + " could not be read; kept it as " + aside.string() +
        (fromBackup ? " and took the keys of " + backup.string() : std::string(" and started empty")));
}

bool WriteNewFile(const fs::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    size_t written = 0;
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        ok = n > 0 || (n < 0 && errno == EINTR);
        written += n > 0 ? static_cast<size_t>(n) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    return ok;
}

/// Makes .bak the current file's content in one rename, so that a kill at any moment leaves the
/// previous backup or the new one, never none.
void KeepBackup(const fs::path& file, const std::string& suffix) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    const fs::path backup = fs::path(file).replace_filename(kBackupName);
    const fs::path temp = fs::path(file).replace_filename(kBackupTempPrefix + suffix);
    fs::remove(temp, ec);
    fs::create_hard_link(file, temp, ec);
    if (ec) fs::copy_file(file, temp, ec);  // A file system without hard links.
    if (!ec) fs::rename(temp, backup, ec);
    if (ec) fs::remove(temp, ec);
}

void SyncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void Prefs::Open(const std::string& dir) {
    Store& store = TheStore();
    ReleaseLock(store);
    store.dir = dir;
    store.values.clear();
    std::error_code ec;
    fs::create_directories(dir, ec);
    store.writable = TakeLock(store);
    if (store.writable) {
        RemoveStaleTemporaries(dir);
    } else {
        Log::Warning(
            "Preference store " + FilePath() +
            " is in use by another instance; this one keeps its progress in memory and saves nothing");
    }
    ReadStore(store);
}

void Prefs::Close() {
    ReleaseLock(TheStore());
    TheStore().dir.clear();
    TheStore().values.clear();
}

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) {
    const auto& values = TheStore().values;
    const auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void Prefs::SetInt(const std::string& key, int32_t value) {
    TheStore().values[key] = value;
}
bool Prefs::HasKey(const std::string& key) {
    return TheStore().values.count(key) > 0;
}
void Prefs::DeleteKey(const std::string& key) {
    TheStore().values.erase(key);
}
void Prefs::DeleteAll() {
    TheStore().values.clear();
}
const std::map<std::string, int32_t>& Prefs::All() {
    return TheStore().values;
}

std::string Prefs::FilePath() {
    const Store& store = TheStore();
    return store.dir.empty() ? std::string() : (fs::path(store.dir) / kFileName).string();
}

bool Prefs::Persistent() {
    const Store& store = TheStore();
    return !store.dir.empty() && store.writable;
}

bool Prefs::Save() {
    Store& store = TheStore();
    if (!Persistent()) return true;
    const fs::path file = FilePath();
    // A name of its own for every save, so that no other writer can truncate or replace it midway.
    const std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(++store.saveCount);
    const fs::path temp = fs::path(file).replace_filename(kTempPrefix + suffix);
    const std::string text = nlohmann::json(store.values).dump(2) + "\n";
    bool ok = WriteNewFile(temp, text);
    if (ok) KeepBackup(file, suffix);
    ok = ok && std::rename(temp.c_str(), file.c_str()) == 0;
    std::error_code ec;
    if (ok) {
        SyncFolder(file.parent_path());
    } else {
        const std::string reason = std::strerror(errno);  // before the clean-up can change it
        fs::remove(temp, ec);
        Log::Error("Preference store " + file.string() + " could not be written (" + reason + ")");
    }
    return ok;
}

}  // namespace engine
