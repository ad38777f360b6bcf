// HoltAdsManager: the singleton rule, SDK start-up and events, showing ads and the freeze.
#include "game/core/HoltAdsManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiText.h"

namespace game {

// Connects the game to the ad SDK and freezes play around each ad. Awake settles which copy is the
// service and finds the fake-ad canvas; Start brings up the SDK, whose initialised event attaches
// the handlers and loads the first ads. A show request stores its callbacks, freezes the game and
// hands over to the SDK; the closing or failing event then restores the game and loads the next
// ad. Update watches the freeze in real time and ends it if no such event arrives. The time scale
// and the listener volume it changes are global.
void HoltAdsManager::Awake() {
    if (!Instance) {
        // The first copy becomes the service and is kept across scene loads, so its SDK handlers
        // and loaded ads outlive the scene.
        object().world()->DontDestroyOnLoad(&object());
        Instance = this;
    } else if (Instance != this) {
        engine::Destroy(&object());
        // Leaves before the canvas is searched, so a copy being destroyed adds no click listener
        // and hides nothing.
        return;
    }
    if (!engine::EventSystem::current())
        engine::Log::Error("It seems that the scene doesn't have EventSystem.");
    // Each part of the canvas is optional; what is not found stays as it was set, and later uses
    // test for it.
    if (engine::Transform* canvas = transform().Find("AdCanvas")) {
        adCanvasGO = &canvas->object();
        if (engine::Transform* text = canvas->Find("FakeMessageText")) {
            fakeAdevertText = text->object().GetComponent<engine::UiText>();
        }
        if (engine::Transform* button = canvas->Find("CloseButton")) {
            fakeAdevertButton = button->object().GetComponent<engine::Button>();
        }
    }
    if (fakeAdevertButton) {
        // Captures a handle instead of a bare pointer, so a click after the service is gone does
        // nothing.
        fakeAdevertButton->onClick.AddListener([self = engine::Handle<HoltAdsManager>(this)] {
            if (self) self->CloseFakeAd();
        });
    }
    // The canvas may be active in the scene; this hides it until a fake ad is shown.
    CloseFakeAd();
}

void HoltAdsManager::Start() {
    // A copy that is destroying itself must not start the SDK a second time.
    if (isUsedAdSdk && Instance == this) InitAdSdk();
}

void HoltAdsManager::OnDestroy() {
    // A destroyed copy also gets here, and must not clear the reference to the real service.
    if (Instance == this) Instance.reset();
}

void HoltAdsManager::Update() {
    if (!frozen_) return;
    // Real time is needed, because scaled time stands still during the freeze.
    const double now = engine::Time::unscaledTime();
    // Moves the short limit along while an ad is visible, so it measures only time without one.
    if (Sdk().IsShowingAd()) adSeenAt_ = now;
    // With the defaults, a freeze at 10 s and no ad is lifted just after 11 s. If an ad stays
    // visible from 10.5 s on, the short limit never runs out and the long one lifts the freeze
    // just after 70 s.
    if (now - adSeenAt_ > adAnswerSeconds || now - frozenAt_ > maxAdFreezeSeconds) {
        engine::Log::Warning("HoltAdsManager: the ad did not close in time; the game goes on");
        Restore();
    }
}

engine::AdSdk& HoltAdsManager::Sdk() {
    return engine::AdSdk::Current();
}

// Args are deduced from the handler, so one template serves events with different parameters. The
// returned lambda checks its handle at each call.
template <class... Args>
auto HoltAdsManager::Bound(void (HoltAdsManager::*handler)(Args...)) {
    return [self = engine::Handle<HoltAdsManager>(this), handler](Args... args) {
        if (self) (self.get()->*handler)(args...);
    };
}

void HoltAdsManager::InitAdSdk() {
    engine::AdSdk& sdk = Sdk();
    // The listener is added and the key set before Initialise, so the event cannot fire before
    // anyone listens.
    sdk.initialised.AddListener(
        [self = engine::Handle<HoltAdsManager>(this)](const engine::AdSdkConfiguration&) {
            if (!self) return;
            self->InitializeInterstitial();
            self->InitializeRewarded();
        });
    sdk.SetSdkKey(engine::Platform::Ads().sdkKey);
    sdk.Initialise();
}

void HoltAdsManager::InitializeInterstitial() {
    engine::FullScreenAdEvents& events = Sdk().interstitialEvents;
    // The handlers go on before the first load, so its result cannot be missed. This runs from the
    // initialised event, once the SDK is ready for load requests.
    events.loaded.AddListener(Bound(&HoltAdsManager::OnInterstitialLoadedEvent));
    events.loadFailed.AddListener(Bound(&HoltAdsManager::OnInterstitialFailedEvent));
    events.displayFailed.AddListener(Bound(&HoltAdsManager::InterstitialFailedToDisplayEvent));
    events.hidden.AddListener(Bound(&HoltAdsManager::OnInterstitialDismissedEvent));
    LoadMaxInterstitial();
}

void HoltAdsManager::InitializeRewarded() {
    engine::RewardedAdEvents& events = Sdk().rewardedEvents;
    // Same order as for interstitials: handlers first, then the first load.
    events.loaded.AddListener(Bound(&HoltAdsManager::OnRewardedAdLoadedEvent));
    events.loadFailed.AddListener(Bound(&HoltAdsManager::OnRewardedAdFailedEvent));
    events.displayFailed.AddListener(Bound(&HoltAdsManager::OnRewardedAdFailedToDisplayEvent));
    events.displayed.AddListener(Bound(&HoltAdsManager::OnRewardedAdDisplayedEvent));
    events.hidden.AddListener(Bound(&HoltAdsManager::OnRewardedAdDismissedEvent));
    events.receivedReward.AddListener(Bound(&HoltAdsManager::OnRewardedAdReceivedRewardEvent));
    LoadMaxRewardedAd();
}

void HoltAdsManager::LoadMaxInterstitial() {
    Sdk().LoadInterstitial(maxInterstitialId);
}

void HoltAdsManager::LoadMaxRewardedAd() {
    Sdk().LoadRewardedAd(maxRewardedId);
}

// The static form can be asked at any time and answers false while there is no service.
bool HoltAdsManager::IsAvailableInterstitial() {
    return Instance && Instance->IsAvailableInterstitialAds();
}

bool HoltAdsManager::IsAvailableInterstitialAds() const {
    return Sdk().IsInterstitialReady(maxInterstitialId);
}

bool HoltAdsManager::IsAvailableRewarded() {
    return Instance && Instance->IsAvailableRewardedAds();
}

bool HoltAdsManager::IsAvailableRewardedAds() const {
    return Sdk().IsRewardedAdReady(maxRewardedId);
}

void HoltAdsManager::ShowInterstitial(const Callback& completed) {
    // Only the latest request keeps its callback; one left from an earlier request would otherwise
    // run again when this ad closes.
    interstitialCompleted.RemoveAllListeners();
    if (completed) interstitialCompleted.AddListener(completed);
    if (engine::Platform::IsDevelopmentBuild()) {
        // Called directly, since closing the fake canvas does not invoke the event. The requester
        // is answered before the canvas appears.
        if (completed) completed();
        ShowFakeAd("Interstitial Ads");
        return;
    }
    // With the SDK off (not used, or no key) nothing can show: the game is neither frozen nor muted.
    if (!Sdk().IsInitialised()) return;
    // Freezes before the show call. If the SDK reported a failure during that call, the opposite
    // order would freeze the game after its Restore had already run.
    Freeze();
    Sdk().ShowInterstitial(maxInterstitialId);
}

// The first callback is only copied into the event because a development build also calls it
// directly; the second is moved, as it is not used again here. A development build answers with
// the first alone.
void HoltAdsManager::ShowRewarded(const Callback& completed, Callback unCompleted) {
    rewardComplited.RemoveAllListeners();
    if (completed) rewardComplited.AddListener(completed);
    rewardUnComplited.RemoveAllListeners();
    if (unCompleted) rewardUnComplited.AddListener(std::move(unCompleted));
    if (engine::Platform::IsDevelopmentBuild()) {
        if (completed) completed();
        ShowFakeAd("Rewarded Video Ads");
        return;
    }
    if (!Sdk().IsInitialised()) return;
    Freeze();
    Sdk().ShowRewardedAd(maxRewardedId);
}

void HoltAdsManager::OnInterstitialLoadedEvent(const std::string&) {}

void HoltAdsManager::OnInterstitialFailedEvent(const std::string&, int32_t) {
    // The method is found by name, so this string must match the entry in Reflect. If the new load
    // fails too, the same event schedules the next try.
    Invoke("LoadMaxInterstitial", 3);
}

// The ad never appeared, so the completion callback is not run; the game resumes and another ad is
// requested.
void HoltAdsManager::InterstitialFailedToDisplayEvent(const std::string&, int32_t) {
    Restore();
    LoadMaxInterstitial();
}

void HoltAdsManager::OnInterstitialDismissedEvent(const std::string&) {
    // Runs while the game is still muted and frozen. A time scale or volume set by the callback is
    // overwritten by Restore right after it.
    interstitialCompleted.Invoke();
    Restore();
    LoadMaxInterstitial();
}

void HoltAdsManager::OnRewardedAdLoadedEvent(const std::string&) {}

void HoltAdsManager::OnRewardedAdFailedEvent(const std::string&, int32_t) {
    // Same retry as for interstitials, with its own method name, so the two kinds of ad retry
    // independently.
    Invoke("LoadMaxRewardedAd", 3);
}

void HoltAdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, int32_t) {
    Restore();
    LoadMaxRewardedAd();
}

void HoltAdsManager::OnRewardedAdDisplayedEvent(const std::string&) {}

void HoltAdsManager::OnRewardedAdDismissedEvent(const std::string&) {
    rewardUnComplited.Invoke();
    Restore();
    LoadMaxRewardedAd();
}

void HoltAdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const engine::AdReward&) {
    rewardComplited.Invoke();
    Restore();
    LoadMaxRewardedAd();
}

void HoltAdsManager::ShowBanner() {
    // CreateBanner is also called by name and needs its entry in Reflect.
    if (isNeedBanner) Invoke("CreateBanner", 2);
}

void HoltAdsManager::CreateBanner() {
    Sdk().CreateBanner(maxBannerId, maxBannerType);
    Sdk().ShowBanner(maxBannerId);
}

void HoltAdsManager::HideBanner() {
    // Destroys the banner instead of just hiding it, so showing one again goes through
    // CreateBanner.
    Sdk().DestroyBanner(maxBannerId);
}

// Puts up the canvas without muting or freezing; the game runs on behind it.
void HoltAdsManager::ShowFakeAd(std::string message) {
    if (adCanvasGO) adCanvasGO->SetActive(true);
    if (fakeAdevertText) fakeAdevertText->text = std::move(message);
}

void HoltAdsManager::CloseFakeAd() {
    if (adCanvasGO) adCanvasGO->SetActive(false);
}

void HoltAdsManager::Freeze() {
    engine::AudioListener::SetVolume(0);
    engine::Time::SetTimeScale(0);
    frozen_ = true;
    frozenAt_ = engine::Time::unscaledTime();
    // Starts equal to the freeze time, which gives the SDK the full adAnswerSeconds to put an ad
    // on screen. An old value from an earlier ad would end the freeze on the next Update.
    adSeenAt_ = frozenAt_;
}

void HoltAdsManager::Restore() {
    engine::AudioListener::SetVolume(1);
    engine::Time::SetTimeScale(1);
    // Stops the check in Update; until the next Freeze it returns at once.
    frozen_ = false;
}

void HoltAdsManager::Reflect(engine::TypeBuilder<HoltAdsManager>& t) {
    t.Field("isNeedBanner", &HoltAdsManager::isNeedBanner);
    t.Field("maxInterstitialId", &HoltAdsManager::maxInterstitialId)
        .Field("maxRewardedId", &HoltAdsManager::maxRewardedId);
    t.Field("maxBannerId", &HoltAdsManager::maxBannerId)
        .Field("maxBannerType", &HoltAdsManager::maxBannerType);
    t.Field("isUsedAdSdk", &HoltAdsManager::isUsedAdSdk);
    t.Field("maxAdFreezeSeconds", &HoltAdsManager::maxAdFreezeSeconds)
        .Field("adAnswerSeconds", &HoltAdsManager::adAnswerSeconds);
    t.Field("adCanvasGO", &HoltAdsManager::adCanvasGO)
        .Field("fakeAdevertText", &HoltAdsManager::fakeAdevertText);
    t.Field("fakeAdevertButton", &HoltAdsManager::fakeAdevertButton);
    // The method has two overloads, so the cast picks the one without arguments for calls by name.
    // The same holds for ShowRewarded.
    t.Method("ShowInterstitial", static_cast<void (HoltAdsManager::*)()>(&HoltAdsManager::ShowInterstitial));
    t.Method("ShowRewarded", static_cast<void (HoltAdsManager::*)()>(&HoltAdsManager::ShowRewarded));
    t.Method("ShowBanner", &HoltAdsManager::ShowBanner).Method("CreateBanner", &HoltAdsManager::CreateBanner);
    t.Method("HideBanner", &HoltAdsManager::HideBanner).Method("ShowFakeAd", &HoltAdsManager::ShowFakeAd);
    t.Method("CloseFakeAd", &HoltAdsManager::CloseFakeAd).Method("InitAdSdk", &HoltAdsManager::InitAdSdk);
    t.Method("LoadMaxInterstitial", &HoltAdsManager::LoadMaxInterstitial);
    t.Method("LoadMaxRewardedAd", &HoltAdsManager::LoadMaxRewardedAd);
    t.Method("InitializeInterstitial", &HoltAdsManager::InitializeInterstitial);
    t.Method("InitializeRewarded", &HoltAdsManager::InitializeRewarded);
}

QUEN_REGISTER(HoltAdsManager, engine::Behaviour);

namespace {
// Gives the values of maxBannerType their names during static initialisation; the numbers must
// agree with the engine's enum.
const bool gBannerPositionNames = [] {
    engine::TypeRegistry::Get().AddEnum(typeid(engine::BannerPosition), {{"TopLeft", 0},
                                                                         {"TopCenter", 1},
                                                                         {"TopRight", 2},
                                                                         {"Centered", 3},
                                                                         {"BottomLeft", 4},
                                                                         {"BottomCenter", 5},
                                                                         {"BottomRight", 6}});
    return true;
}();
}  // namespace

}  // namespace game
