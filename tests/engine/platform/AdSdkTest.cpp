// The local advertising SDK: event sequences of every request, failure injection, the house ad on
// screen, banners, and a key that never reaches the log.
#include "tests/common/SceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Drives the advertising SDK through whole request sequences and compares the exact events it
// sends. A log object listens to the SDK and turns each event into a line of text, and a test
// takes those lines after moving frames or simulated seconds forward. The SDK answers in later
// frames, so tests often check that nothing has arrived yet, step on, and then check the result.
// Taking the lines also empties the log, so each comparison covers only what happened since the
// one before.
constexpr const char* interstitialUnit = "interstitial-unit";
constexpr const char* rewardedUnit = "rewarded-unit";
constexpr const char* secretKey =
    "Zq7-never-log-me_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_01234";

/// A game scene: an event system and a HUD canvas whose button covers the whole screen.
constexpr const char* gameScene = R"({"objects": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 500}],
     "children": [{"name": "Fire", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "UiImage"}, {"type": "Button"}]}]}
]})";

/// Every event the SDK sends, as "kind event unit [code]", in the order delivered.
class EventLog {
public:
    // The listeners capture this and are not removed here, so the log has to stay at one address
    // and be alive whenever the SDK sends. Create it before the first request, or early events are
    // missed.
    explicit EventLog(AdSdk& sdk) {
        sdk.initialised.AddListener([this](const AdSdkConfiguration&) { lines.push_back("initialised"); });
        Watch("interstitial", sdk.interstitialEvents);
        Watch("rewarded", sdk.rewardedEvents);
        // Only the rewarded kind has this event, so it is added outside Watch. A reward of 1
        // becomes "rewarded reward rewarded-unit 1".
        sdk.rewardedEvents.receivedReward.AddListener(
            [this](const std::string& unit, const AdReward& reward) {
                lines.push_back("rewarded reward " + unit + " " + std::to_string(reward.amount));
            });
    }

    /// The lines since the last call.
    std::vector<std::string> Take() {
        // Swapping with an empty list returns the lines and clears the log in one step, so a
        // second call without new events gives an empty list.
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }

private:
    // Adds one listener to each event that both full-screen kinds share. The listeners run long
    // after this method has returned, so they hold their own copy of kind; name may stay a pointer
    // because only string literals are passed.
    void Watch(const std::string& kind, FullScreenAdEvents& events) {
        const auto plain = [this, kind](const char* name) {
            return [this, kind, name](const std::string& unit) {
                lines.push_back(kind + " " + name + " " + unit);
            };
        };
        // Failure events carry a code as well, written last as a plain number. Code() formats the
        // expected error the same way, so the two texts can be compared directly.
        const auto coded = [this, kind](const char* name) {
            return [this, kind, name](const std::string& unit, int32_t code) {
                lines.push_back(kind + " " + name + " " + unit + " " + std::to_string(code));
            };
        };
        events.loaded.AddListener(plain("loaded"));
        events.loadFailed.AddListener(coded("loadFailed"));
        events.displayed.AddListener(plain("displayed"));
        events.displayFailed.AddListener(coded("displayFailed"));
        events.hidden.AddListener(plain("hidden"));
    }

    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

std::string Code(AdError error) {
    return std::to_string(static_cast<int32_t>(error));
}

/// One full-screen kind, so each sequence is checked for both.
struct Kind {
    AdFormat format;
    std::string name;
    std::string unit;
};

// Tests that need one particular kind pick it by index, so the order matters: 0 is the
// interstitial and 1 the rewarded ad.
const Kind kinds[] = {{AdFormat::Interstitial, "interstitial", interstitialUnit},
                      {AdFormat::Rewarded, "rewarded", rewardedUnit}};

// Gives each test a loaded game scene, the SDK that belongs to it and a log already listening. The
// helpers choose the interstitial or the rewarded call from the kind, so one test body can run for
// both.
class AdSdkTest : public quentest::SceneFixture {
protected:
    void SetUp() override {
        // Platform is reset before and after each test, because its settings are global and one
        // test here changes them.
        Platform::Reset();
        Screen::SetSize(1280, 720);
        ASSERT_TRUE(Load(gameScene));
        // The pointer is kept for the whole test. A test that makes a second world gets another
        // SDK from Current(), while this one still points at the first.
        sdk = &AdSdk::Current();
        events = std::make_unique<EventLog>(*sdk);
    }
    void TearDown() override { Platform::Reset(); }

    // Sets the key before initialising, since without a key the SDK stays off. The single
    // "initialised" line is taken here, so the test goes on with an empty log.
    void StartSdk() {
        sdk->SetSdkKey(secretKey);
        sdk->Initialise();
        Frames(1);
        ASSERT_EQ(events->Take(), Lines{"initialised"});
    }
    void LoadAd(const Kind& kind) {
        if (kind.format == AdFormat::Rewarded) {
            sdk->LoadRewardedAd(kind.unit);
        } else {
            sdk->LoadInterstitial(kind.unit);
        }
    }
    void ShowAd(const Kind& kind) {
        if (kind.format == AdFormat::Rewarded) {
            sdk->ShowRewardedAd(kind.unit);
        } else {
            sdk->ShowInterstitial(kind.unit);
        }
    }
    bool IsReady(const Kind& kind) const {
        return kind.format == AdFormat::Rewarded ? sdk->IsRewardedAdReady(kind.unit)
                                                 : sdk->IsInterstitialReady(kind.unit);
    }
    float LengthOf(const Kind& kind) const {
        return kind.format == AdFormat::Rewarded ? sdk->timings.rewardedSeconds
                                                 : sdk->timings.interstitialSeconds;
    }
    // Waits 0.05 s past the load delay so that frame rounding cannot leave the answer pending. The
    // log must be empty on entry, because exactly one line is expected.
    void LoadAndWait(const Kind& kind) {
        LoadAd(kind);
        Simulate(sdk->timings.loadSeconds + 0.05f);
        ASSERT_EQ(events->Take(), Lines{kind.name + " loaded " + kind.unit});
    }
    // Looked up by path on each call instead of being stored, because the button goes away
    // together with the ad's canvas.
    Object* CloseButton() const { return Find("HouseAd/Backdrop/CloseButton"); }

    AdSdk* sdk = nullptr;
    std::unique_ptr<EventLog> events;
};

TEST_F(AdSdkTest, InitialiseAnswersInALaterFrame) {
    sdk->SetSdkKey(secretKey);
    sdk->Initialise();
    // Nothing may be sent from inside Initialise itself: a caller that adds its listener right
    // after the call still gets the event.
    EXPECT_TRUE(events->Take().empty());
    EXPECT_FALSE(sdk->IsInitialised());
    Frames(1);
    EXPECT_EQ(events->Take(), Lines{"initialised"});
    EXPECT_TRUE(sdk->IsInitialised());
}

TEST_F(AdSdkTest, WithoutAKeyTheSdkStaysOffQuietlyAndEveryLoadFails) {
    sdk->Initialise();
    Frames(2);
    EXPECT_TRUE(events->Take().empty());
    EXPECT_TRUE(Log::Lines().empty());
    // A load without initialisation is still answered, with a failure one frame later, so a game
    // waiting for either event is not left hanging.
    for (const Kind& kind : kinds) {
        LoadAd(kind);
        Frames(1);
        EXPECT_EQ(events->Take(),
                  Lines{kind.name + " loadFailed " + kind.unit + " " + Code(AdError::NotInitialised)});
    }
}

TEST_F(AdSdkTest, LoadAnswersAfterTheLoadDelayEvenWhenTheGameIsFrozen) {
    StartSdk();
    // With the time scale at 0 scaled time stands still, so the load can finish only if its delay
    // counts unscaled time.
    Time::SetTimeScale(0);
    for (const Kind& kind : kinds) {
        LoadAd(kind);
        LoadAd(kind);  // a load on its way is not asked again
        // Stops 0.1 s short of the delay, where nothing may have arrived. The next 0.15 s passes
        // the end by 0.05 s, and one loaded line must come although the ad was asked for twice.
        Simulate(sdk->timings.loadSeconds - 0.1f);
        EXPECT_TRUE(events->Take().empty());
        EXPECT_FALSE(IsReady(kind));
        Simulate(0.15f);
        EXPECT_EQ(events->Take(), Lines{kind.name + " loaded " + kind.unit});
        EXPECT_TRUE(IsReady(kind));
        LoadAd(kind);  // already loaded: answered in the next frame
        Frames(1);
        EXPECT_EQ(events->Take(), Lines{kind.name + " loaded " + kind.unit});
    }
    // The time scale is global, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(AdSdkTest, WatchedAdSendsDisplayedThenClosesWithHiddenAndARewardFirst) {
    StartSdk();
    for (const Kind& kind : kinds) {
        LoadAndWait(kind);
        // The show takes effect at once, so IsShowingAd is true and the ad is used up, but the
        // displayed event waits for the next frame.
        ShowAd(kind);
        EXPECT_TRUE(sdk->IsShowingAd());
        EXPECT_FALSE(IsReady(kind)) << "a show uses the ad up";
        EXPECT_TRUE(events->Take().empty());
        Frames(1);
        EXPECT_EQ(events->Take(), Lines{kind.name + " displayed " + kind.unit});

        // Headless: the ad closes by itself once the countdown is over, and not before.
        Simulate(LengthOf(kind) - 0.2f);
        EXPECT_TRUE(sdk->IsShowingAd());
        EXPECT_TRUE(events->Take().empty());
        // The first stretch ends 0.2 s before the countdown does, and these 0.3 s carry it past
        // the end. The frame after that lets the closing events arrive.
        Simulate(0.3f);
        EXPECT_FALSE(sdk->IsShowingAd());
        Frames(1);
        Lines expected{kind.name + " hidden " + kind.unit};
        // A rewarded ad watched to its end sends its reward before hidden, so a game that resumes
        // on hidden already has the reward. The interstitial sends hidden alone.
        if (kind.format == AdFormat::Rewarded)
            expected.insert(expected.begin(), "rewarded reward " + kind.unit + " 1");
        EXPECT_EQ(events->Take(), expected);
        EXPECT_EQ(Find("HouseAd"), nullptr) << "the canvas goes with the ad";
    }
}

// The refusal shows at once in IsShowingAd, while the event comes a frame later, just as for a
// show that succeeds.
TEST_F(AdSdkTest, ShowWithoutALoadedAdFailsToDisplayInTheNextFrame) {
    StartSdk();
    for (const Kind& kind : kinds) {
        ShowAd(kind);
        EXPECT_FALSE(sdk->IsShowingAd());
        EXPECT_TRUE(events->Take().empty());
        Frames(1);
        EXPECT_EQ(events->Take(),
                  Lines{kind.name + " displayFailed " + kind.unit + " " + Code(AdError::NotLoaded)});
    }
}

// Both ads are loaded first, so the second show can be refused only because the first ad is on
// screen. That refusal leaves the second ad ready for a later try, unlike a show that fails with
// DisplayFailed.
TEST_F(AdSdkTest, ShowWhileAnotherAdIsOnScreenFailsToDisplayAndKeepsItsAd) {
    StartSdk();
    LoadAndWait(kinds[0]);
    LoadAndWait(kinds[1]);
    ShowAd(kinds[0]);
    ShowAd(kinds[1]);
    Frames(1);
    EXPECT_EQ(events->Take(),
              (Lines{"interstitial displayed " + kinds[0].unit,
                     "rewarded displayFailed " + kinds[1].unit + " " + Code(AdError::AlreadyShowing)}));
    EXPECT_TRUE(IsReady(kinds[1]));
}

TEST_F(AdSdkTest, SettingsMakeLoadsOrShowsFail) {
    PlatformOverrides options;
    options.adLoadsFail = true;
    Platform::Configure(PlatformHost::Headless, "", options);
    {
        World failing;  // a fresh world, so a fresh SDK that reads the settings
        AdSdk& loadsFail = AdSdk::Current();
        EventLog failed(loadsFail);
        loadsFail.SetSdkKey(secretKey);
        loadsFail.Initialise();
        // The load is asked for before any frame has run, so before the "initialised" event. It
        // must still be accepted and end in NoFill, not in NotInitialised.
        loadsFail.LoadInterstitial(interstitialUnit);
        // Sixty steps of 1/60 s make one second, enough for the load delay to run out and the
        // failure to be delivered.
        for (int frame = 0; frame < 60; ++frame) failing.Step(1.0f / 60.0f);
        EXPECT_EQ(failed.Take(),
                  (Lines{"initialised", "interstitial loadFailed " + std::string(interstitialUnit) + " " +
                                            Code(AdError::NoFill)}));
    }

    // This SDK was made in SetUp, before the settings changed, so its loads still succeed and only
    // its shows are made to fail.
    StartSdk();
    sdk->SetShowsFail(true);
    for (const Kind& kind : kinds) {
        LoadAndWait(kind);
        ShowAd(kind);
        EXPECT_FALSE(sdk->IsShowingAd());
        Frames(1);
        EXPECT_EQ(events->Take(),
                  Lines{kind.name + " displayFailed " + kind.unit + " " + Code(AdError::DisplayFailed)});
        EXPECT_FALSE(IsReady(kind)) << "a failed show still uses the ad up";
    }
}

TEST_F(AdSdkTest, HouseAdCoversTheGameAndItsCloseButtonWorksOnlyAfterTheCountdown) {
    StartSdk();
    // Makes the ad wait for its button, as in a window, instead of closing when the countdown
    // ends.
    sdk->SetClosesByItself(false);
    LoadAndWait(kinds[0]);
    ShowAd(kinds[0]);
    Frames(1);
    events->Take();

    ASSERT_NE(sdk->ShownAdCanvas(), nullptr);
    // The game's HUD canvas has sorting order 500 and a button over the whole screen, so the ad
    // has to sort above it to be drawn on top and receive the clicks.
    EXPECT_GT(sdk->ShownAdCanvas()->GetComponent<Canvas>()->sortingOrder, 500);
    // The middle of the 1280 by 720 screen, at 640, 360, lies on the game's full-screen button as
    // well, so the hit shows which canvas wins.
    const Graphic* hit = world->GetSystem<UiSystem>().Raycast(Screen::size() * 0.5f);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object().Path(), "HouseAd/Backdrop") << "the game's UI must not be reachable under an ad";

    ASSERT_NE(CloseButton(), nullptr);
    EXPECT_EQ(CloseButton()->GetComponentInChildren<UiText>()->text, "Close in 3");
    // During the countdown the click is refused, and the ad must still be there a frame later.
    EXPECT_FALSE(ClickButton(*CloseButton()));
    Frames(1);
    EXPECT_TRUE(sdk->IsShowingAd());

    Simulate(sdk->timings.interstitialSeconds);
    EXPECT_TRUE(sdk->IsShowingAd()) << "a windowed ad waits for its button";
    EXPECT_EQ(CloseButton()->GetComponentInChildren<UiText>()->text, "Close");
    EXPECT_TRUE(ClickButton(*CloseButton()));
    // The first frame acts on the click and closes the ad; the second delivers the hidden event.
    Frames(1);
    EXPECT_FALSE(sdk->IsShowingAd());
    Frames(1);
    EXPECT_EQ(events->Take(), Lines{"interstitial hidden " + std::string(interstitialUnit)});
}

TEST_F(AdSdkTest, RewardedVideoClosedBeforeItsEndGrantsNoReward) {
    StartSdk();
    LoadAndWait(kinds[1]);
    ShowAd(kinds[1]);
    // One second is less than the video's length, so the countdown is still running when the ad is
    // closed by hand. Taking the lines drops the displayed event and leaves only what closing
    // sends.
    Simulate(1.0f);
    events->Take();
    sdk->CloseAd();
    Frames(1);
    EXPECT_EQ(events->Take(), Lines{"rewarded hidden " + std::string(rewardedUnit)});
}

TEST_F(AdSdkTest, AdWhoseCanvasIsDestroyedClosesInsteadOfHangingTheCaller) {
    StartSdk();
    // With closing by itself turned off and no click made, only the loss of the canvas can end
    // this ad.
    sdk->SetClosesByItself(false);
    LoadAndWait(kinds[0]);
    ShowAd(kinds[0]);
    Frames(1);
    events->Take();
    world->Destroy(sdk->ShownAdCanvas());
    Frames(2);  // gone at the end of the first, noticed in the second
    EXPECT_FALSE(sdk->IsShowingAd());
    Frames(1);
    EXPECT_EQ(events->Take(), Lines{"interstitial hidden " + std::string(interstitialUnit)});
}

TEST_F(AdSdkTest, AdOnScreenSurvivesASceneLoad) {
    StartSdk();
    LoadAndWait(kinds[0]);
    ShowAd(kinds[0]);
    // The new scene is loaded before any frame has run, so even the displayed event is still on
    // its way and must survive the load along with the countdown and the hidden event.
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Menu"}]})"));
    Simulate(sdk->timings.interstitialSeconds + 0.1f);
    Lines expected{"interstitial displayed " + std::string(interstitialUnit),
                   "interstitial hidden " + std::string(interstitialUnit)};
    EXPECT_EQ(events->Take(), expected);
}

TEST_F(AdSdkTest, BannerIsCreatedHiddenAtItsAnchorThenShownHiddenAndDestroyed) {
    const struct {
        BannerPosition position;
        Vector2 anchor;
    } cases[] = {
        {BannerPosition::TopLeft, {0, 1}},     {BannerPosition::TopCenter, {0.5f, 1}},
        {BannerPosition::TopRight, {1, 1}},    {BannerPosition::Centered, {0.5f, 0.5f}},
        {BannerPosition::BottomLeft, {0, 0}},  {BannerPosition::BottomCenter, {0.5f, 0}},
        {BannerPosition::BottomRight, {1, 0}},
    };
    // Every round creates the same unit again, which replaces the earlier banner and starts hidden
    // even though that one was shown. Anchor and pivot must both equal the expected point, (0.5,
    // 0) for BottomCenter, so that the strip sits against that edge.
    for (const auto& [position, anchor] : cases) {
        sdk->CreateBanner("banner-unit", position);
        EXPECT_FALSE(sdk->IsBannerShown("banner-unit"));
        sdk->ShowBanner("banner-unit");
        ASSERT_TRUE(sdk->IsBannerShown("banner-unit"));
        Frames(1);  // the replaced banner of the previous case goes at the end of the frame
        const Object* strip = Find("Banner/Strip");
        ASSERT_NE(strip, nullptr);
        const auto* rect = strip->GetComponent<RectTransform>();
        EXPECT_EQ(rect->anchorMin, anchor) << static_cast<int>(position);
        EXPECT_EQ(rect->pivot, anchor) << static_cast<int>(position);
    }
    sdk->HideBanner("banner-unit");
    EXPECT_FALSE(sdk->IsBannerShown("banner-unit"));
    // Shown again first, so that destroying is tested on a visible banner and not on one already
    // hidden.
    sdk->ShowBanner("banner-unit");
    sdk->DestroyBanner("banner-unit");
    Frames(1);
    EXPECT_FALSE(sdk->IsBannerShown("banner-unit"));
    EXPECT_EQ(Find("Banner"), nullptr);
    // Replacing, hiding and destroying a banner are ordinary use, so none of it may log a warning.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

TEST_F(AdSdkTest, BannerStaysEmptyWhileLoadsFail) {
    // The setting must be in place before the banner is created. Showing it is then harmless and
    // leaves no banner object in the scene.
    sdk->SetLoadsFail(true);
    sdk->CreateBanner("banner-unit", BannerPosition::BottomCenter);
    sdk->ShowBanner("banner-unit");
    Frames(1);
    EXPECT_FALSE(sdk->IsBannerShown("banner-unit"));
    EXPECT_EQ(Find("Banner"), nullptr);
}

TEST_F(AdSdkTest, TheKeyNeverReachesTheLog) {
    sdk->SetClosesByItself(true);
    StartSdk();
    for (const Kind& kind : kinds) {
        LoadAndWait(kind);
        ShowAd(kind);
        Simulate(LengthOf(kind) + 0.1f);
        events->Take();
    }
    sdk->CreateBanner("banner-unit", BannerPosition::TopCenter);
    sdk->ShowBanner("banner-unit");
    // Asks for a unit that does not exist, so that an error path is covered by the search too.
    sdk->ShowBanner("never-created");
    // With an empty log the loop below would check nothing and pass, so there must be at least one
    // line.
    ASSERT_GT(Log::Lines().size(), 0u);
    for (const LogLine& line : Log::Lines())
        EXPECT_EQ(line.text.find(secretKey), std::string::npos) << line.text;
}

}  // namespace
}  // namespace engine
