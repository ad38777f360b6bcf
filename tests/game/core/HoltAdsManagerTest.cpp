// HoltAdsManager: one service per process, the fake ad, real ads with the freeze, loads and banners.
#include "tests/game/GameFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AdSdk.h"
#include "engine/ui/UiText.h"
#include "game/core/HoltAdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quentest {
namespace {

using engine::AudioListener;
using engine::Time;
using game::HoltAdsManager;

// Runs the ad service in a headless world against a local ad SDK and checks what a player would
// notice: time scale, volume, the fake ad and the callbacks. Options turn into platform overrides
// and a JSON scene; LoadService applies the overrides and then loads the scene, and
// LoadReleaseWithAnAd goes on until an interstitial is ready. Tests then make a request and
// simulate time past the SDK's answer. Time scale, volume, log and service instance are static
// state, so tests that loop over cases call FreshWorld after each round.
struct Options {
    bool eventSystem = true;
    bool usesSdk = true;
    bool needsBanner = false;
    bool development = true;
    bool loadsFail = false;
    bool showsFail = false;
    std::string sdkKey = "local-test-key";
};

// The name goes into the JSON unescaped, so it must not hold quotes or backslashes. The child
// names and the 6 s freeze limit are relied on by the tests below.
std::string ServiceEntry(const std::string& name, const Options& o) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "HoltAdsManager", "isUsedAdSdk": )" +
           (o.usesSdk ? "true" : "false") + R"(, "isNeedBanner": )" + (o.needsBanner ? "true" : "false") +
           R"(, "maxInterstitialId": "inter", "maxRewardedId": "video", "maxBannerId": "strip",
             "maxAdFreezeSeconds": 6}],
           "children": [{"name": "AdCanvas", "components": [{"type": "Canvas", "sortingOrder": 100}], "children": [
             {"name": "FakeMessageText", "components": [{"type": "UiText"}]},
             {"name": "CloseButton", "components": [{"type": "RectTransform"}, {"type": "UiImage"}, {"type": "Button"}]}]}]})";
}

class HoltAdsManagerTest : public GameFixture {
protected:
    // The extra text is pasted right after the service's entry, so it must bring its own leading
    // comma, just as the EventSystem entry brings its trailing one.
    void LoadService(const Options& o = {}, const std::string& extra = "") {
        engine::PlatformOverrides overrides;
        overrides.adSdkKey = o.sdkKey;
        overrides.adLoadsFail = o.loadsFail;
        overrides.adShowsFail = o.showsFail;
        overrides.developmentBuild = o.development;
        // Comes before Load, so that the service already meets this key, build kind and failure
        // setting when the scene creates it.
        engine::Platform::Configure(engine::PlatformHost::Headless, "", overrides);
        const std::string events =
            o.eventSystem ? R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]}, )" : "";
        ASSERT_TRUE(Load("{\"objects\": [" + events + ServiceEntry("Ads", o) + extra + "]}"));
    }
    // Dereferences the instance, so a scene with the service must have been loaded first.
    HoltAdsManager& ads() { return *HoltAdsManager::Instance; }
    bool FakeAdShown() { return Find("Ads/AdCanvas")->activeSelf(); }
    std::string FakeText() { return Get<engine::UiText>("Ads/AdCanvas/FakeMessageText")->text; }
    /// A release build whose interstitial has loaded.
    void LoadReleaseWithAnAd(Options o = {}) {
        // Overrides whatever the caller set; the options are taken by value, so the caller's copy
        // stays as it was.
        o.development = false;
        LoadService(o);
        // One simulated second is enough for the first load to be answered; without it a request
        // would find no ad to show.
        Simulate(1);
        ASSERT_TRUE(ads().IsAvailableInterstitialAds());
    }
};

TEST_F(HoltAdsManagerTest, ALaterCopyDestroysItselfAndTheFirstSurvivesSceneLoads) {
    LoadService({}, ", " + ServiceEntry("Ads2", {}));
    HoltAdsManager* first = &ads();
    // The lookup waits for a frame, so the copy need only be gone by then, not during the load
    // itself.
    Frames(1);
    EXPECT_EQ(Find("Ads2"), nullptr);
    // This scene has no object called Ads, so finding one afterwards proves that it was carried
    // over from the first scene.
    ASSERT_TRUE(Load("{\"objects\": [" + ServiceEntry("Ads3", {}) + "]}"));
    Frames(1);
    // Comparing addresses tells the surviving service from a new one that merely took its place.
    EXPECT_EQ(HoltAdsManager::Instance.get(), first);
    EXPECT_NE(Find("Ads"), nullptr);
    EXPECT_EQ(Find("Ads3"), nullptr);
}

// A copy that subscribed to the SDK before destroying itself would have the close handled twice,
// and the counter would show it.
TEST_F(HoltAdsManagerTest, ACopyFromALaterSceneDoesNotStartTheSdkASecondTime) {
    LoadReleaseWithAnAd();
    ASSERT_TRUE(Load("{\"objects\": [" + ServiceEntry("Ads3", {}) + "]}"));
    Simulate(1);
    int calls = 0;
    ads().ShowInterstitial([&] { ++calls; });
    // Four seconds outlast the 3 s interstitial, so the close has been handled by the time the
    // calls are counted.
    Simulate(4);
    EXPECT_EQ(calls, 1) << "one set of SDK handlers";
}

TEST_F(HoltAdsManagerTest, AMissingEventSystemIsReportedOnceAndTheServiceWorksOn) {
    for (bool present : {true, false}) {
        Options o;
        o.eventSystem = present;
        LoadService(o);
        EXPECT_EQ(CountLogged("It seems that the scene doesn't have EventSystem."), present ? 0 : 1);
        ads().ShowInterstitial();
        EXPECT_TRUE(FakeAdShown());
        // Empties the log so that a line from one round can't count in the next.
        engine::Log::Clear();
        FreshWorld();
    }
}

TEST_F(HoltAdsManagerTest, TheFakeAdStartsHiddenAndItsCloseButtonHidesIt) {
    LoadService();
    EXPECT_FALSE(FakeAdShown());
    // The scene text doesn't set this field, so the service must have found the canvas among its
    // children by itself.
    EXPECT_EQ(ads().adCanvasGO.get(), Find("Ads/AdCanvas"));
    ads().ShowFakeAd("hello");
    EXPECT_TRUE(FakeAdShown());
    EXPECT_EQ(FakeText(), "hello");
    ASSERT_TRUE(Press("Ads/AdCanvas/CloseButton"));
    EXPECT_FALSE(FakeAdShown());
}

TEST_F(HoltAdsManagerTest, DevelopmentInterstitialIsTheFakeAdAnswersAtOnceAndNeitherMutesNorFreezes) {
    for (bool withCallback : {false, true}) {
        LoadService();
        // Neither 0.5 nor 0.3 is a value the service writes, so both a freeze to 0 and a restore
        // to 1 would be noticed.
        Time::SetTimeScale(0.5f);
        AudioListener::SetVolume(0.3f);
        int calls = 0;
        // The explicit Callback gives both branches of the conditional a common type; a bare
        // lambda and nullptr have none.
        ads().ShowInterstitial(withCallback ? HoltAdsManager::Callback([&] { ++calls; }) : nullptr);
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        EXPECT_TRUE(FakeAdShown());
        EXPECT_EQ(FakeText(), "Interstitial Ads");
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
        // Longer than a real interstitial's 3 s, so a late second answer would raise the count.
        Simulate(5);
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        EXPECT_FALSE(engine::AdSdk::Current().IsShowingAd());
        FreshWorld();
    }
}

TEST_F(HoltAdsManagerTest, DevelopmentRewardedCompletesBeforeTheFakeAdAndNeverUncompletes) {
    LoadService();
    // Starts as true, so the check below also fails if the completed callback never runs.
    bool shownWhenCompleted = true;
    int unCompleted = 0;
    ads().ShowRewarded([&] { shownWhenCompleted = FakeAdShown(); }, [&] { ++unCompleted; });
    EXPECT_FALSE(shownWhenCompleted);
    EXPECT_TRUE(FakeAdShown());
    EXPECT_EQ(FakeText(), "Rewarded Video Ads");
    Simulate(8);
    EXPECT_EQ(unCompleted, 0);
}

TEST_F(HoltAdsManagerTest, ReleaseInterstitialFreezesAndMutesUntilItClosesThenReloads) {
    LoadReleaseWithAnAd();
    // A scale other than 1 shows what the close restores: the service goes back to 1, not to the
    // 0.5 it found.
    Time::SetTimeScale(0.5f);
    int calls = 0;
    ads().ShowInterstitial([&] { ++calls; });
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_FALSE(FakeAdShown());
    // The ad runs on although the time scale is 0. After 2.5 s it is still open; the next second
    // brings the total to 3.5 s, past its 3 s.
    Simulate(2.5f);
    EXPECT_EQ(calls, 0) << "the local SDK's interstitial lasts 3 s";
    EXPECT_EQ(Time::timeScale(), 0);
    Simulate(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(AudioListener::volume(), 1);
    // Gives the load that follows the close time to finish.
    Simulate(1);
    EXPECT_TRUE(ads().IsAvailableInterstitialAds()) << "a closed ad is followed by a new load";
    EXPECT_TRUE(HoltAdsManager::IsAvailableInterstitial());
}

// The second request arrives while the first ad is still open and replaces the stored callback.
// Recording numbers instead of a count shows which one ran as well as how often.
TEST_F(HoltAdsManagerTest, OnlyTheLatestRequestsCallbackRunsWhenTheAdCloses) {
    LoadReleaseWithAnAd();
    std::vector<int> calls;
    ads().ShowInterstitial([&] { calls.push_back(1); });
    ads().ShowInterstitial([&] { calls.push_back(2); });
    Simulate(4);
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(HoltAdsManagerTest, AnAdThatFailsToDisplayLeavesTheGameRunningAndItsCallbackUnanswered) {
    Options o;
    o.showsFail = true;
    LoadReleaseWithAnAd(o);
    int calls = 0;
    ads().ShowInterstitial([&] { ++calls; });
    // The SDK reports the failure within these two frames, which is far sooner than any freeze
    // limit could end the freeze.
    Frames(2);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_EQ(calls, 0);
}

// The second callback runs even when the reward was earned, so on the real path it means that the
// ad closed, not that the reward was missed.
TEST_F(HoltAdsManagerTest, AWatchedRewardedVideoRunsBothCallbacksRewardFirst) {
    Options o;
    o.development = false;
    LoadService(o);
    Simulate(1);
    ASSERT_TRUE(HoltAdsManager::IsAvailableRewarded());
    std::vector<std::string> calls;
    ads().ShowRewarded([&] { calls.push_back("completed"); }, [&] { calls.push_back("closed"); });
    EXPECT_EQ(Time::timeScale(), 0);
    Simulate(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"completed", "closed"}));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(AudioListener::volume(), 1);
}

TEST_F(HoltAdsManagerTest, FailedLoadsAreRetriedEveryThreeSecondsOfGameTime) {
    Options o;
    o.loadsFail = true;
    LoadService(o);
    int failures = 0;
    // Added before any time is simulated, so the very first failure is counted too.
    engine::AdSdk::Current().interstitialEvents.loadFailed.AddListener(
        [&](const std::string&, int32_t) { ++failures; });
    // Failures fall at 0.5, 4.0 and 7.5 s; the fourth would come at 11.0 s, outside these ten
    // seconds.
    Simulate(10);
    // The first load fails at 0.5 s; each retry is asked 3 s after a failure and fails 0.5 s later.
    EXPECT_EQ(failures, 3);
    // At this point 2.5 s of the 3 s wait have passed. With game time stopped the last half second
    // never elapses, however long the simulation runs.
    Time::SetTimeScale(0);
    Simulate(10);
    EXPECT_EQ(failures, 3) << "the retry waits for game time";
}

// Availability must answer false here instead of depending on an SDK that was started.
TEST_F(HoltAdsManagerTest, WithoutTheSdkNothingStartsAndNothingLoads) {
    Options o;
    o.usesSdk = false;
    LoadService(o);
    Simulate(2);
    EXPECT_FALSE(engine::AdSdk::Current().IsInitialised());
    EXPECT_FALSE(ads().IsAvailableInterstitialAds());
    EXPECT_FALSE(ads().IsAvailableRewardedAds());
}

TEST_F(HoltAdsManagerTest, BannerComesTwoSecondsOfGameTimeAfterTheRequestAndOnlyWhenNeeded) {
    for (bool needed : {false, true}) {
        Options o;
        o.needsBanner = needed;
        LoadService(o);
        ads().ShowBanner();
        // Stopped right after the request, so the whole 2 s wait is still ahead when time resumes.
        Time::SetTimeScale(0);
        Simulate(3);
        EXPECT_FALSE(engine::AdSdk::Current().IsBannerShown("strip")) << "a frozen game delays the banner";
        Time::SetTimeScale(1);
        // 1.9 s of game time is just short of the wait, and the following 0.2 s takes it to 2.1 s.
        // The 3 frozen seconds count for nothing.
        Simulate(1.9f);
        EXPECT_FALSE(engine::AdSdk::Current().IsBannerShown("strip"));
        Simulate(0.2f);
        EXPECT_EQ(engine::AdSdk::Current().IsBannerShown("strip"), needed);
        // Also called in the round where no banner came up, so hiding without a banner must be
        // harmless.
        ads().HideBanner();
        EXPECT_FALSE(engine::AdSdk::Current().IsBannerShown("strip"));
        FreshWorld();
    }
}

TEST_F(HoltAdsManagerTest, AShowTheSdkNeverAnswersFreezesForABoundedTimeOnly) {
    struct Case {
        bool answerIsLost;
        bool adStaysOnScreen;
        // Seconds until the service gives up: 1 when the SDK never reports back on the show, and
        // 6, the scene's maxAdFreezeSeconds, when the ad opens but stays.
        float frozenFor;
    } cases[] = {{true, false, 1}, {false, true, 6}};
    for (const Case& c : cases) {
        Options o;
        o.development = false;
        LoadService(o);
        Simulate(1);
        engine::AdSdk& sdk = engine::AdSdk::Current();
        sdk.SetClosesByItself(!c.adStaysOnScreen);
        if (c.answerIsLost) {
            // Set after the ad has loaded. The show then fails, and removing the listeners takes
            // away the service's own handler, so it hears neither success nor failure.
            sdk.SetShowsFail(true);
            sdk.interstitialEvents.displayFailed.RemoveAllListeners();
        }
        ads().ShowInterstitial();
        // Looks 0.2 s before and 0.2 s after the limit: 0.8 and 1.2 s for the first case, 5.8 and
        // 6.2 s for the second.
        Simulate(c.frozenFor - 0.2f);
        EXPECT_EQ(Time::timeScale(), 0) << c.frozenFor;
        Simulate(0.4f);
        EXPECT_EQ(Time::timeScale(), 1) << c.frozenFor;
        EXPECT_EQ(AudioListener::volume(), 1);
        EXPECT_TRUE(Logged("HoltAdsManager: the ad did not close in time; the game goes on"));
        engine::Log::Clear();
        FreshWorld();
    }
}

TEST_F(HoltAdsManagerTest, WithTheSdkOffARequestNeitherFreezesNorMutes) {
    struct Case {
        bool usesSdk;
        std::string sdkKey;
    } cases[] = {{false, "local-test-key"}, {true, ""}};
    for (const Case& c : cases) {
        Options o;
        o.development = false;
        o.usesSdk = c.usesSdk;
        o.sdkKey = c.sdkKey;
        LoadService(o);
        Simulate(1);
        Time::SetTimeScale(0.5f);
        // One counter serves three callbacks, so a zero at the end rules out each of them.
        int calls = 0;
        ads().ShowInterstitial([&] { ++calls; });
        ads().ShowRewarded([&] { ++calls; }, [&] { ++calls; });
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << c.usesSdk;
        EXPECT_EQ(AudioListener::volume(), 1);
        // Longer than the 1 s limit for an unanswered show, so a freeze timer started by mistake
        // would have written its line by now.
        Simulate(2);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
        EXPECT_EQ(calls, 0) << "nothing was shown";
        EXPECT_FALSE(Logged("HoltAdsManager: the ad did not close in time; the game goes on"));
        engine::Log::Clear();
        Time::SetTimeScale(1);
        FreshWorld();
    }
}

TEST_F(HoltAdsManagerTest, TheSdkKeyComesFromTheSettingsAndNeverReachesTheLog) {
    Options o;
    o.sdkKey = "k3y-that-must-stay-secret";
    LoadService(o);
    Simulate(1);
    // Proves that the key was really put to use; otherwise a log without it would mean little.
    EXPECT_TRUE(engine::AdSdk::Current().IsInitialised());
    for (const auto& line : engine::Log::Lines())
        EXPECT_EQ(line.text.find(o.sdkKey), std::string::npos) << line.text;
}

}  // namespace
}  // namespace quentest
