// Cold starts of quenmoor: each run launches the game with Mesa's shader cache off (so every shader
// is compiled afresh, as on a first start) and reads the moments it prints with --start-times. Reports
// the seconds from launch to the game's boot (the program loaded and linked), the GL context, the
// loading notice, the first scene loaded, the first frame drawn and the process's exit, median and
// [min-max] over the runs: wall clock, and beside it the processor time the game's main thread had
// used by then (at exit: all its threads), which a busy machine disturbs far less. With --base, runs of
// another build alternate with this one's, so that both see the same load, and the ratios are given.
//
//   bench_start [--runs N] [--scene NAME] [--size WxH] [--base PATH_TO_OTHER_QUENMOOR]
//
// SDL's offscreen driver is used unless SDL_VIDEODRIVER says otherwise (e.g. x11 under Xvfb).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const std::vector<std::string> kMoments{"boot", "context", "notice", "scene", "frame", "exit"};

struct Options {
    int runs = 9;
    std::string scene = "menu";
    std::string size = "1280x720";
    std::string base;
};

/// Seconds from launch for each moment of one run.
using Run = std::map<std::string, double>;

double Now() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// Reads "start-times name=seconds ..." from the game's output.
void ParseMoments(const std::string& output, double launched, Run& run) {
    const std::size_t at = output.find("start-times");
    if (at == std::string::npos) return;
    const std::string line = output.substr(at, output.find('\n', at) - at);
    std::size_t pos = 0;
    while ((pos = line.find(' ', pos)) != std::string::npos) {
        ++pos;
        const std::size_t equals = line.find('=', pos);
        if (equals == std::string::npos) break;
        const std::string name = line.substr(pos, equals - pos);
        const double seconds = std::strtod(line.c_str() + equals + 1, nullptr);
        // Processor times count from the process's own start; clock times from the launch.
        run[name] = name.ends_with("_cpu") ? seconds : seconds - launched;
    }
}

std::optional<Run> Launch(const std::string& game, const Options& options, const std::string& dataDir) {
    std::vector<std::string> args{game,          "--frames", "1",          "--start-times", "--scene",
                                  options.scene, "--size",   options.size, "--data-dir",    dataDir};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const double launched = Now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "bench_start: cannot start %s: %s\n", game.c_str(), std::strerror(spawned));
        return std::nullopt;
    }
    std::string output;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double exited = Now() - launched;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_start: %s did not exit cleanly (status %d)\n", game.c_str(), status);
        return std::nullopt;
    }
    Run run;
    ParseMoments(output, launched, run);
    run["exit"] = exited;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    run["exit_cpu"] = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (!run.contains("frame")) {
        std::fprintf(stderr, "bench_start: %s printed no start times (too old for --start-times?)\n",
                     game.c_str());
        return std::nullopt;
    }
    return run;
}

struct Summary {
    double median = 0.0;
    double min = 0.0;
    double max = 0.0;
};

Summary Summarise(const std::vector<Run>& runs, const std::string& moment) {
    std::vector<double> values;
    for (const Run& run : runs) {
        if (const auto it = run.find(moment); it != run.end()) values.push_back(it->second);
    }
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
    return {median, values.front(), values.back()};
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--runs") {
            options.runs = std::atoi(value.c_str());
            if (options.runs <= 0) return false;
        } else if (arg == "--scene") {
            options.scene = value;
        } else if (arg == "--size") {
            options.size = value;
        } else if (arg == "--base") {
            options.base = value;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: bench_start [--runs N] [--scene NAME] [--size WxH] [--base QUENMOOR]\n");
        return 2;
    }
    // Every shader compiled as on a first start, and nothing of the user's read or written.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    char dataTemplate[] = "/tmp/bench_start-XXXXXX";
    const char* dataDir = mkdtemp(dataTemplate);
    if (!dataDir) {
        std::perror("bench_start: mkdtemp");
        return 1;
    }

    std::vector<std::string> games{QUEN_GAME_BINARY};
    if (!options.base.empty()) games.insert(games.begin(), options.base);
    std::vector<std::vector<Run>> runs(games.size());
    // One launch of each first, unmeasured, so that both start from the same warm file cache.
    for (const std::string& game : games) {
        if (!Launch(game, options, dataDir)) return 1;
    }
    for (int i = 0; i < options.runs; ++i) {
        for (std::size_t g = 0; g < games.size(); ++g) {
            auto run = Launch(games[g], options, dataDir);
            if (!run) return 1;
            runs[g].push_back(*run);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);

    std::printf("cold start of scene \"%s\" at %s, %d runs; seconds, median [min-max]\n",
                options.scene.c_str(), options.size.c_str(), options.runs);
    std::printf("  %-8s %-24s %s\n", "", "wall from launch", "processor time");
    for (std::size_t g = 0; g < games.size(); ++g) {
        std::printf("%s %s\n", games.size() > 1 ? (g == 0 ? "base" : "this") : "this", games[g].c_str());
        for (const std::string& moment : kMoments) {
            const Summary wall = Summarise(runs[g], moment);
            const Summary cpu = Summarise(runs[g], moment + "_cpu");
            std::printf("  %-8s %.3f [%.3f-%.3f]      %.3f [%.3f-%.3f]\n", moment.c_str(), wall.median,
                        wall.min, wall.max, cpu.median, cpu.min, cpu.max);
        }
    }
    if (games.size() > 1) {
        std::printf("ratio this/base of the medians (wall, processor time)\n");
        const auto ratio = [&](const std::string& name) {
            const double base = Summarise(runs[0], name).median;
            return base > 0.0 ? Summarise(runs[1], name).median / base : 0.0;
        };
        for (const std::string& moment : kMoments)
            std::printf("  %-8s %.2f  %.2f\n", moment.c_str(), ratio(moment), ratio(moment + "_cpu"));
    }
    return 0;
}
