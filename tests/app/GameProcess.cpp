// Spawning programs with posix_spawn and collecting their output through a temporary file.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quentest {
namespace {

// The list is built on first use, so it exists whenever FreshFolder or the final clean-up asks for
// it.
std::vector<std::filesystem::path>& Folders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

// Folders of a run that passed are removed at the end; a failed run keeps them for a look.
class RemoveFolders : public ::testing::Environment {
public:
    void TearDown() override {
        if (!::testing::UnitTest::GetInstance()->Passed()) return;
        // With an error code remove_all does not throw, so one folder that cannot be deleted does
        // not stop the others from being removed.
        std::error_code error;
        for (const auto& folder : Folders()) std::filesystem::remove_all(folder, error);
    }
};

// The initializer registers the clean-up before main runs. GoogleTest owns the environment and
// deletes it, so nothing here may do so.
[[maybe_unused]] ::testing::Environment* const kRemoveFolders =
    ::testing::AddGlobalTestEnvironment(new RemoveFolders);

}  // namespace

ProcessResult RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Names are compared up to the first '='. An inherited SDL_VIDEODRIVER=x11 is dropped when
        // the caller passes SDL_VIDEODRIVER=offscreen, so the program does not get both.
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& extra : environment)
            replaced = replaced || extra.substr(0, extra.find('=')) == name;
        if (!replaced) env.push_back(entry);
    }
    for (const std::string& extra : environment) {
        // A bare "NAME=" has already done its work by dropping the inherited entry above. Entries
        // must not be empty, because back() needs a character.
        if (extra.back() != '=') env.push_back(extra);
    }
    // These arrays only borrow the characters of `argv` and `env`, so both must stay unchanged
    // until the program is spawned. The closing null pointers mark where each array ends.
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const std::string log = FreshFolder() + "/output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A file, unlike a pipe, cannot fill up and block the program while this process does nothing
    // but wait for it.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The actions run in the order they were added, so standard output is already the file when
    // standard error is pointed at it. Sharing one descriptor's offset keeps the two from
    // overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    ProcessResult result;
    // The error number is the return value, not errno. `argv` must hold at least the program's
    // name.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.output = "cannot start " + argv[0] + ": " + std::strerror(spawned);
        return result;
    }
    int status = 0;
    // A program ended by a signal has no exit status and keeps the -1, but its output is still
    // read below.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    std::ifstream file(log);
    std::stringstream text;
    text << file.rdbuf();
    result.output = text.str();
    return result;
}

std::string FreshFolder() {
    // Test name, process id and counter together keep folders apart, also between test processes
    // running side by side: the second folder of test A.B in process 4711 ends in "A.B-4711-2".
    // The counter is not locked, so calls must come from one thread.
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("quenmoor-app-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    // Process ids are reused, and a failed run leaves its folders behind, so an old folder of the
    // same name may have to go first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The game would fetch the publisher's list of promoted apps; a test run stays off the network.
    std::ofstream(dir / "settings.json") << R"({"promo": {"listURL": ""}})"
                                         << "\n";
    Folders().push_back(dir);
    return dir.string();
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // An unset PATH is read as empty, the loop does not run and the answer is false.
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

engine::Json ReadJsonFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The last argument turns exceptions off, so bad text gives a discarded value instead. A
    // missing file takes the same path, as its empty text does not parse either.
    const engine::Json doc = engine::Json::parse(text.str(), nullptr, false);
    return doc.is_discarded() ? engine::Json() : doc;
}

}  // namespace quentest
