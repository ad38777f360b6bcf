// Tests of the link opener: which links go out, in what form, and how they reach the desktop opener.
#include "engine/platform/LinkOpener.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Checks which links LinkOpener accepts and where they end up. Most tests use RecordOnly mode and
// compare RecordedLinks with what they asked for, while the fixture's sink copies log lines into
// `lines` so that warnings can be counted. The desktop tests use Open mode and a small script in a
// temporary folder: the test points PATH at the folder, the script writes what it was given to a
// report file, and the test polls for that file. PATH belongs to the whole process, so it is saved
// before each desktop test and put back after it.
struct LoggedLine {
    PlatformLogLevel level;
    std::string text;
};

class LinkOpenerTest : public ::testing::Test {
protected:
    // The callback captures the fixture, so an opener that holds it must not outlive the test;
    // each test keeps its opener local. The text is copied because a view need not stay valid
    // after the call.
    PlatformLogSink Sink() {
        return [this](PlatformLogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        };
    }

    int Warnings() const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const LoggedLine& line) {
            return line.level == PlatformLogLevel::Warning;
        }));
    }

    std::vector<LoggedLine> lines;
};

TEST_F(LinkOpenerTest, AllowedLinksAreRecordedAsGiven) {
    LinkOpener opener(LinkOpener::Mode::RecordOnly, Sink());
    // Mixed-case schemes are accepted, yet the link is recorded unchanged: the case-blind check
    // must not rewrite what goes out.
    const std::vector<std::string> links = {
        "https://example.com/owl",      "http://example.com",
        "HTTPS://Example.com/Path?Q=1", "mailto:owl@example.com?subject=Hoot",
        "MailTo:owl@example.com",
    };
    for (const std::string& link : links) {
        EXPECT_TRUE(opener.Open(link)) << link;
    }
    EXPECT_EQ(opener.RecordedLinks(), links);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(LinkOpenerTest, MarketDetailsOpenTheStorePage) {
    LinkOpener opener(LinkOpener::Mode::RecordOnly, Sink());
    // Only the part up to the query is replaced, whatever its case. Everything from `id=` on is
    // carried over as it stands, so the second link keeps its capitals, its %20 and its bare
    // space.
    const std::pair<std::string, std::string> cases[] = {
        {"market://details?id=com.quen.moor", "https://play.google.com/store/apps/details?id=com.quen.moor"},
        {"MARKET://Details?id=Com.Quen%20Moor&referrer=a b",
         "https://play.google.com/store/apps/details?id=Com.Quen%20Moor&referrer=a b"},
    };
    for (const auto& [link, page] : cases) {
        // Must be an ASSERT: after a refused first link, back() would read an empty vector.
        ASSERT_TRUE(opener.Open(link)) << link;
        EXPECT_EQ(opener.RecordedLinks().back(), page);
    }
}

TEST_F(LinkOpenerTest, ShellCharactersStayInsideTheLink) {
    LinkOpener opener(LinkOpener::Mode::RecordOnly, Sink());
    // A shell would split or expand these characters. They are expected back untouched, neither
    // refused nor escaped.
    const std::vector<std::string> links = {
        "https://example.com/a b",
        "https://example.com/?q=\"owl\"'s",
        "https://example.com/;rm -rf ~",
        "mailto:owl@example.com?subject=$(reboot)`id`|&>",
    };
    for (const std::string& link : links) {
        EXPECT_TRUE(opener.Open(link)) << link;
    }
    EXPECT_EQ(opener.RecordedLinks(), links);
}

TEST_F(LinkOpenerTest, OtherLinksAreRefusedWithAWarning) {
    LinkOpener opener(LinkOpener::Mode::RecordOnly, Sink());
    const std::string refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/owl",
        "",
        "example.com/owl",
        "//example.com/owl",
        "-e https://example.com",
        "https://",
        "https://example.com/\nOpening link \"https://evil.example\"",
        "mailto:",
        "market://search?q=owl",
        "market://details?id=",
    };
    for (const std::string& link : refused) {
        // Cleared for each link, so that the count of one below belongs to this link alone.
        lines.clear();
        EXPECT_FALSE(opener.Open(link)) << link;
        ASSERT_EQ(lines.size(), 1u) << link;
        EXPECT_EQ(lines[0].level, PlatformLogLevel::Warning) << link;
        // The warning for the link with a line break must still be a single line.
        EXPECT_EQ(lines[0].text.find('\n'), std::string::npos) << lines[0].text;
    }
    EXPECT_TRUE(opener.RecordedLinks().empty());
}

// Puts a stand-in `xdg-open` first on PATH that writes its argument count and first argument to a file.
class DesktopOpenerTest : public LinkOpenerTest {
protected:
    // PATH is only saved here; each test sets the value it needs.
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place and creates the folder, which is why it
        // needs the writable buffer.
        std::string pattern = ::testing::TempDir() + "quen-opener-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        report = folder + "/arguments";
        const std::string script = folder + "/xdg-open";
        // The script writes to a ".part" file and then renames it, so the report is complete as
        // soon as its final name exists. The temporary stream closes at the end of this statement;
        // a script still open for writing could not be executed.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << report << ".part'\nmv '"
                              << report << ".part' '" << report << "'\n";
        ASSERT_EQ(chmod(script.c_str(), 0755), 0);
        const char* path = std::getenv("PATH");
        savedPath = path != nullptr ? path : "";
    }

    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        std::remove(report.c_str());
        std::remove((folder + "/xdg-open").c_str());
        // rmdir removes only an empty folder, so the report and the script have to go first.
        rmdir(folder.c_str());
    }

    // Bounded by ten seconds, so a stand-in that never runs fails the test instead of hanging it.
    std::string WaitForReport() const {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            std::ifstream file(report);
            if (file) {
                std::ostringstream text;
                text << file.rdbuf();
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // An empty result cannot equal the expected text, which starts with the argument count.
        return {};
    }

    // True once the process has no child left, exited or not. WNOWAIT leaves a zombie in place, so
    // only the opener's own reaping can make this true.
    static bool AllChildrenReaped() {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            siginfo_t info{};
            // With WNOHANG the call returns 0 at once while a child is running or waiting to be
            // reaped, and the loop tries again. Only -1 with ECHILD means that none is left; P_ALL
            // makes this cover every child of the test process.
            if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::string folder;
    std::string report;
    std::string savedPath;
};

TEST_F(DesktopOpenerTest, LinkReachesTheOpenerAsOneArgumentAndTheOpenerIsReaped) {
    // The folder comes first so that its xdg-open is the one found; the old PATH stays behind it
    // because the script needs `mv`.
    setenv("PATH", (folder + ":" + savedPath).c_str(), 1);
    LinkOpener opener(LinkOpener::Mode::Open, Sink());
    const std::string link = "https://example.com/a b;echo \"x\" $(id) 'y'";
    ASSERT_TRUE(opener.Open(link));
    // A link split at its spaces would raise the count above 1, and a shell would have replaced
    // $(id) or dropped the quotes.
    EXPECT_EQ(WaitForReport(), "1\n" + link);
    EXPECT_TRUE(AllChildrenReaped());
    EXPECT_TRUE(opener.RecordedLinks().empty());
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(DesktopOpenerTest, MissingOpenerIsAWarning) {
    // The folder named here does not exist, so not even an xdg-open installed on the machine can
    // be found. Open has to notice the failed start before it returns.
    setenv("PATH", (folder + "/nowhere").c_str(), 1);
    LinkOpener opener(LinkOpener::Mode::Open, Sink());
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_EQ(Warnings(), 1);
}

}  // namespace
}  // namespace engine
