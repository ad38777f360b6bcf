// Preference store with atomic saves and corrupt-file recovery.
#include "engine/core/Prefs.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::string dir;
    std::map<std::string, int32_t> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

bool ParseStore(const std::string& text, std::map<std::string, int32_t>& out, std::string& why) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_number_integer() || value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            value.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
            why = "key \"" + key + "\" is not a 32-bit integer";
            return false;
        }
        out[key] = value.get<int32_t>();
    }
    return true;
}

void SetAside(const fs::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    fs::path aside = file;
    aside.replace_filename("prefs.corrupt-" + std::to_string(stamp) + ".json");
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside.replace_filename("prefs.corrupt-" + std::to_string(stamp) + "-" + std::to_string(n) + ".json");
    }
    fs::rename(file, aside, ec);
    Log::Warning("Preference store " + file.string() + " could not be read; kept it as " + aside.string() +
                 " and started empty");
}

}  // namespace

void Prefs::Open(const std::string& dir) {
    Store& store = TheStore();
    store.dir = dir;
    store.values.clear();
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path file = FilePath();
    if (!fs::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::map<std::string, int32_t> parsed;
    std::string why;
    if (!in.good() && !in.eof()) {
        SetAside(file);
    } else if (ParseStore(buffer.str(), parsed, why)) {
        store.values = std::move(parsed);
    } else {
        SetAside(file);
    }
}

void Prefs::Close() {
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
    return store.dir.empty() ? std::string() : (fs::path(store.dir) / "prefs.json").string();
}

bool Prefs::Save() {
    const Store& store = TheStore();
    if (store.dir.empty()) return true;
    const fs::path file = FilePath();
    const fs::path temp = fs::path(file).replace_filename("prefs.json.tmp");
    const std::string text = nlohmann::json(store.values).dump(2) + "\n";

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0;
    size_t written = 0;
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        ok = n > 0;
        written += ok ? static_cast<size_t>(n) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    std::error_code ec;
    if (ok && fs::exists(file, ec)) {
        // Keep the previous content as a backup before the new file takes its place.
        const fs::path backup = fs::path(file).replace_filename("prefs.json.bak");
        fs::remove(backup, ec);
        fs::create_hard_link(file, backup, ec);
    }
    ok = ok && std::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        fs::remove(temp, ec);
        Log::Error("Preference store " + file.string() + " could not be written");
    }
    return ok;
}

}  // namespace engine
