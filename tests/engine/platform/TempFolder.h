// A scratch folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>

namespace engine::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root; }
    /// Writes `text` to `name` inside the folder and returns the file's path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path root;
};

}  // namespace engine::test
