// Asset folder and file reading.
#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

/// An installed game keeps its data at a fixed place relative to its program (share/quenmoor beside
/// bin/), so a prefix can be moved or chosen at install time; a build tree has no such folder and
/// uses the source tree's.
std::string DefaultRoot() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed =
            (program.parent_path() / QUEN_INSTALLED_ASSETS_FROM_PROGRAM).lexically_normal();
        if (std::filesystem::is_regular_file(installed / "project.json", error)) return installed.string();
    }
    return QUEN_ASSETS_DIR;
}

std::string& RootStorage() {
    static std::string root = DefaultRoot();
    return root;
}

}  // namespace

void Assets::SetRoot(const std::string& root) {
    RootStorage() = root;
}
const std::string& Assets::Root() {
    return RootStorage();
}

std::string Assets::PathOf(const std::string& relative) {
    const std::string& root = Root();
    if (root.empty()) return relative;
    return root.back() == '/' ? root + relative : root + "/" + relative;
}

bool Assets::ReadText(const std::string& path, std::string& out, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open file";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = path + ": read error";
        return false;
    }
    out = buffer.str();
    return true;
}

}  // namespace engine
