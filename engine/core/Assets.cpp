// Asset folder and file reading.
#include "engine/core/Assets.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string& RootStorage() {
    static std::string root = QUEN_ASSETS_DIR;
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
