// The banner against loopback servers: the pick and the tap, the once-per-run rule, failures.
#include "LoopbackHttpServer.h"
#include "PngBytes.h"
#include "TempFolder.h"
#include "tests/game/GameFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Project.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/promo/CrossPromoBanner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

using engine::test::LoopbackHttpServer;
using engine::test::LoopbackReply;

std::string GreyPng(int width, int height) {
    return engine::test::EncodePng(
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200));
}

constexpr const char* kApp = "com.brackenholt.quenmoor";
/// Where the default address format puts the list of the publisher "brackenholt" for "android".
constexpr const char* kListPath = "/brackenholt/android.txt";

class CrossPromoBannerTest : public quentest::GameFixture {
protected:
    CrossPromoBannerTest() {
        CrossPromoData::isCrossShowed = false;
        engine::Project::Mutable().appIdentifier = kApp;
    }
    ~CrossPromoBannerTest() override { CrossPromoData::isCrossShowed = false; }

    /// Serves `list` as the app list; "PICTURES/" in it stands for the picture server.
    void ServeList(const std::string& list, int status = 200) {
        std::string text = list;
        const std::string base = pictures.Url("/");
        for (std::size_t at = text.find("PICTURES/"); at != std::string::npos;
             at = text.find("PICTURES/", at))
            text.replace(at, 9, base);
        lists = std::make_unique<LoopbackHttpServer>(std::map<std::string, LoopbackReply>{
            {kListPath, LoopbackReply::Page(text, LoopbackReply::Framing::ContentLength, status)}});
    }
    /// A banner in a canvas of its own, disabled as scenes start it; `fields` adds to its settings.
    CrossPromoBanner& Build(const std::string& fields = "") {
        const std::string address = lists ? lists->Url("/{0}/{1}.txt") : "http://127.0.0.1:9/{0}/{1}.txt";
        EXPECT_TRUE(Load(R"({"objects": [
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "PromoCanvas", "components": [{"type": "Canvas", "enabled": false}], "children": [
                {"name": "Banner", "components": [
                    {"type": "RectTransform", "sizeDelta": [400, 100]}, {"type": "UiImage"},
                    {"type": "Button", "onClick": [{"target": {"ref": "PromoCanvas/Banner"},
                        "component": "CrossPromoBanner", "method": "BtnBanner"}]},
                    {"type": "CrossPromoBanner", "bannerServerURL": ")" +
                         address + R"(",
                     "uiBannerImg": {"ref": "PromoCanvas/Banner", "component": "UiImage"})" +
                         fields + "}]}]}]}"));
        return *Get<CrossPromoBanner>("PromoCanvas/Banner");
    }
    bool Shown() const { return Get<engine::Canvas>("PromoCanvas")->enabled(); }
    /// Frames with a pause between, so the servers and the download thread get their turn; false if
    /// `done` never came true.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    /// Runs until the list and `pictureRequests` pictures in all were served, and a little longer,
    /// so a routine that shows nothing has surely ended.
    void Settle(std::size_t pictureRequests) {
        FramesUntil([&] {
            return lists->RequestedPaths().size() == 1 && pictures.RequestedPaths().size() == pictureRequests;
        });
        for (int frame = 0; frame < 20; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    static std::size_t LinksOpened() { return engine::Platform::Links().RecordedLinks().size(); }
    static int BannerLogLines() { return CountLogged("CrossPromoBanner"); }

    LoopbackHttpServer pictures{{
        {"/fox.png", LoopbackReply::Page(GreyPng(5, 3))},
        {"/broken.png", LoopbackReply::Page("not a picture")},
    }};
    std::unique_ptr<LoopbackHttpServer> lists;
};

TEST_F(CrossPromoBannerTest, ShowsTheOtherAppOfTheListAndOpensItsStorePageOnATap) {
    ServeList(std::string("PICTURES/self.png,") + kApp + "\r\nPICTURES/fox.png;com.holtgames.fox,99\r\n");
    CrossPromoBanner& banner = Build();
    ASSERT_TRUE(FramesUntil([&] { return Shown(); }));
    EXPECT_EQ(lists->RequestedPaths(), std::vector<std::string>{kListPath});
    EXPECT_EQ(pictures.RequestedPaths(), std::vector<std::string>{"/fox.png"});
    ASSERT_EQ(banner.tempBase.size(), 1u);
    EXPECT_EQ(banner.tempBase[0].iosId, "99");
    EXPECT_EQ(banner.bannerAppURL, "market://details?id=com.holtgames.fox");
    const auto& sprite = Get<engine::UiImage>("PromoCanvas/Banner")->runtimeSprite;
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->width, 5);
    EXPECT_EQ(sprite->texture->height, 3);
    EXPECT_EQ(sprite->texture->pixels.size(), 5u * 3u * 3u) << "RGB without alpha";
    EXPECT_EQ(sprite->rectSize, engine::Vector2(5, 3));
    EXPECT_EQ(sprite->pivot, engine::Vector2(2, 1)) << "halves rounded down";
    EXPECT_EQ(BannerLogLines(), 0);

    ASSERT_TRUE(Press("PromoCanvas/Banner"));
    EXPECT_TRUE(Logged("OPEN market://details?id=com.holtgames.fox"));
    ASSERT_EQ(LinksOpened(), 1u);
    EXPECT_NE(engine::Platform::Links().RecordedLinks()[0].find("com.holtgames.fox"), std::string::npos);
    EXPECT_FALSE(Shown());
}

TEST_F(CrossPromoBannerTest, ABannerThatShowsOnceShowsOnlyAtTheFirstSceneLoadOfTheRun) {
    ServeList("PICTURES/fox.png,com.holtgames.fox\n");
    Build(R"(, "onceShow": true)");
    ASSERT_TRUE(FramesUntil([&] { return Shown(); }));
    EXPECT_TRUE(CrossPromoData::isCrossShowed);

    FreshWorld();
    CrossPromoBanner& again = Build(R"(, "onceShow": true)");
    Simulate(0.5f);
    EXPECT_EQ(again.delay, -1.0f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(lists->RequestedPaths().size(), 1u) << "the second load fetches nothing";

    // A banner outside the rule shows at every start whatever the flag says.
    FreshWorld();
    Build();
    EXPECT_TRUE(FramesUntil([&] { return Shown(); }));
    EXPECT_EQ(lists->RequestedPaths().size(), 2u);
}

TEST_F(CrossPromoBannerTest, TheFirstOnceBannerSetsTheFlagEvenWhenItDoesNotShowAtStart) {
    ServeList("PICTURES/fox.png,com.holtgames.fox\n");
    CrossPromoBanner& banner = Build(R"(, "onceShow": true, "showOnStart": false)");
    Frames(2);
    EXPECT_TRUE(CrossPromoData::isCrossShowed);
    EXPECT_EQ(banner.delay, -1.0f);

    // Shown later, it waits the shortest delay of 0.15 s.
    banner.Show();
    Simulate(0.12f);
    EXPECT_TRUE(lists->RequestedPaths().empty());
    EXPECT_TRUE(FramesUntil([&] { return Shown(); }));
}

TEST_F(CrossPromoBannerTest, AListOrPictureThatCannotBeHadLeavesTheBannerHiddenWithOneLineAtMost) {
    struct Case {
        const char* what;
        std::string list;
        int status;
        std::size_t pictureRequests;
    };
    const Case cases[] = {
        {"an empty list", "", 200, 0},
        {"the list is missing", "gone", 404, 0},
        {"only the running app", std::string("PICTURES/fox.png,") + kApp + "\n", 200, 0},
        {"no usable line", "just-one-field\n,com.holtgames.nopicture\n", 200, 0},
        {"a picture that fails to download", "PICTURES/missing.png,com.holtgames.fox\n", 200, 1},
        {"a picture that does not decode", "PICTURES/broken.png,com.holtgames.fox\n", 200, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        engine::Log::Clear();
        const std::size_t picturesBefore = pictures.RequestedPaths().size();
        ServeList(c.list, c.status);
        CrossPromoBanner& banner = Build();
        Settle(picturesBefore + c.pictureRequests);
        EXPECT_FALSE(Shown());
        EXPECT_LE(BannerLogLines(), 1);
        EXPECT_EQ(banner.bannerAppURL, "");

        // A tap on a banner that never got its picture opens nothing.
        banner.BtnBanner();
        EXPECT_EQ(LinksOpened(), 0u);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(CrossPromoBannerTest, AHeadlessRunFetchesOnlyFromThisMachineAndTheSettingsCanTurnTheBannerOff) {
    Build(R"(, "bannerServerURL": "https://promo.brackenholt.example/{0}/{1}.txt")");
    Simulate(0.5f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(CountLogged("fetches nothing from https://promo.brackenholt.example/brackenholt/android.txt"),
              1);

    ServeList("PICTURES/fox.png,com.holtgames.fox\n");
    engine::Platform::Reset();
    const engine::test::TempFolder folder;
    folder.Write("settings.json", R"({"promo": {"listURL": ""}})");
    ASSERT_TRUE(engine::Platform::Configure(engine::PlatformHost::Headless, folder.path().string()));
    FreshWorld();
    Build();
    Simulate(0.5f);
    EXPECT_TRUE(lists->RequestedPaths().empty());
}

TEST_F(CrossPromoBannerTest, InitDropsOnlyTheFirstLineOfTheRunningAppWrittenInLowerCase) {
    engine::Project::Mutable().appIdentifier = "Com.Brackenholt.Quenmoor";
    CrossPromoBanner& banner = Build(R"(, "showOnStart": false)");
    banner.Init(
        "a.png,COM.BRACKENHOLT.QUENMOOR\nb.png,com.brackenholt.quenmoor\nc.png,com.brackenholt.quenmoor\n");
    ASSERT_EQ(banner.tempBase.size(), 2u);
    EXPECT_EQ(banner.tempBase[0].img, "a.png") << "the list's own spelling is not lower-cased";
    EXPECT_EQ(banner.tempBase[1].img, "c.png");

    banner.removeThisApp = false;
    banner.Init("b.png,com.brackenholt.quenmoor\n");
    EXPECT_EQ(banner.tempBase.size(), 1u);
}

TEST_F(CrossPromoBannerTest, ThePublisherIsTheSecondPartOfTheAppIdentifier) {
    const struct {
        const char* identifier;
        const char* publisher;
    } cases[] = {{"com.brackenholt.quenmoor", "brackenholt"},
                 {"com.holtgames", "holtgames"},
                 {"quenmoor", ""},
                 {"com..quenmoor", ""}};
    CrossPromoBanner& banner = Build(R"(, "showOnStart": false)");
    for (const auto& c : cases) {
        engine::Project::Mutable().appIdentifier = c.identifier;
        EXPECT_EQ(banner.GetCompanyName(), c.publisher) << c.identifier;
    }
}

TEST(CrossPromoLoopback, OnlyLinksToThisMachineCountAsLoopback) {
    const struct {
        const char* address;
        bool loopback;
    } cases[] = {
        {"http://127.0.0.1:8000/list.txt", true},
        {"https://localhost/list.txt", true},
        {"http://[::1]:8080/a", true},
        {"http://127.0.0.1", true},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost.example.com/", false},
        {"http://127.0.0.1:80@example.com/", false},
        {"http://127.0.0.1@example.com/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///tmp/list.txt", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsLoopbackAddress(c.address), c.loopback) << c.address;
}

}  // namespace
}  // namespace game
