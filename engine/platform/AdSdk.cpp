// The local advertising SDK: request bookkeeping, the event queue and the ad on screen.
#include "engine/platform/AdSdk.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/HouseAdView.h"
#include "engine/platform/Platform.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Lets the SDK speak in Update, where game code may create objects and systems freely.
class AdSdkPump final : public Behaviour {
public:
    void Update() override {
        // The lookup goes through the pump's own world, and its result is tested, so a world that
        // holds no SDK simply skips the frame.
        if (AdSdk* sdk = object().world()->FindSystem<AdSdk>()) sdk->Pump();
    }
};

QUEN_REGISTER_PLAIN(AdSdkPump, Behaviour);

constexpr int32_t Code(AdError error) {
    return static_cast<int32_t>(error);
}

}  // namespace

// The failure switches are copied once, here; afterwards only the setters change them. Only a
// headless host starts with ads that close without a click.
AdSdk::AdSdk()
    : loadsFail(Platform::Ads().loadsFail),
      showsFail(Platform::Ads().showsFail),
      closesByItself(Platform::Host() == PlatformHost::Headless) {}

// Out of line: the views are complete types here.
AdSdk::~AdSdk() = default;

AdSdk& AdSdk::Current() {
    return World::Current().GetSystem<AdSdk>();
}

void AdSdk::SetSdkKey(std::string key) {
    sdkKey = std::move(key);
}

void AdSdk::Initialise() {
    if (sdkKey.empty()) return;
    // The flag turns true on delivery, just before the event, so a handler that loads an ad
    // already gets the normal load time. A load requested right after this call is queued behind
    // it with no delay, is delivered in the same batch and finds the SDK initialised.
    Queue(0, [this] {
        sdkInitialised = true;
        initialised.Invoke(AdSdkConfiguration{});
    });
}

void AdSdk::LoadInterstitial(const std::string& adUnitId) {
    Load(AdFormat::Interstitial, adUnitId);
}
bool AdSdk::IsInterstitialReady(const std::string& adUnitId) const {
    return IsReady(AdFormat::Interstitial, adUnitId);
}
void AdSdk::ShowInterstitial(const std::string& adUnitId) {
    Show(AdFormat::Interstitial, adUnitId);
}
void AdSdk::LoadRewardedAd(const std::string& adUnitId) {
    Load(AdFormat::Rewarded, adUnitId);
}
bool AdSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    return IsReady(AdFormat::Rewarded, adUnitId);
}
void AdSdk::ShowRewardedAd(const std::string& adUnitId) {
    Show(AdFormat::Rewarded, adUnitId);
}

FullScreenAdEvents& AdSdk::EventsOf(AdFormat format) {
    return format == AdFormat::Rewarded ? static_cast<FullScreenAdEvents&>(rewardedEvents)
                                        : interstitialEvents;
}

AdSdk::Unit& AdSdk::UnitOf(AdFormat format, const std::string& adUnitId) {
    // Indexing creates an idle unit on first use. The format is part of the key, so one identifier
    // used for both formats has two independent states.
    return units[{format, adUnitId}];
}

bool AdSdk::IsReady(AdFormat format, const std::string& adUnitId) const {
    // A plain find keeps this query const and adds no entry for a unit nobody has loaded.
    const auto it = units.find({format, adUnitId});
    return it != units.end() && it->second.ready;
}

void AdSdk::Load(AdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitOf(format, adUnitId);
    // Requests made while a load is under way share its single answer.
    if (unit.loading) return;
    if (unit.ready) {
        Queue(0, [this, format, adUnitId] { EventsOf(format).loaded.Invoke(adUnitId); });
        return;
    }
    unit.loading = true;
    const float delay = sdkInitialised ? timings.loadSeconds : 0.0f;
    // The identifier is captured by value because the caller's string may be gone by delivery, and
    // the unit is looked up again then.
    Queue(delay, [this, format, adUnitId] {
        Unit& answered = UnitOf(format, adUnitId);
        // Cleared before either event is raised, so a handler for a failed load can request
        // another at once instead of being ignored by the loading check.
        answered.loading = false;
        // Decided on delivery, so a switch flipped while the load travels still counts.
        if (!sdkInitialised || loadsFail) {
            const AdError error = sdkInitialised ? AdError::NoFill : AdError::NotInitialised;
            EventsOf(format).loadFailed.Invoke(adUnitId, Code(error));
            return;
        }
        // Set before the event, so a handler may show the ad straight from `loaded`.
        answered.ready = true;
        EventsOf(format).loaded.Invoke(adUnitId);
    });
}

void AdSdk::Show(AdFormat format, const std::string& adUnitId) {
    // Tested before the unit is touched: a request refused because another ad is up leaves its own
    // loaded ad ready for later.
    if (showing) {
        FailToDisplay(format, adUnitId, AdError::AlreadyShowing);
        return;
    }
    // A show spends the loaded ad even when it fails to display, as a real one would be.
    const bool loaded = std::exchange(UnitOf(format, adUnitId).ready, false);
    if (!loaded || showsFail) {
        FailToDisplay(format, adUnitId, loaded ? AdError::DisplayFailed : AdError::NotLoaded);
        return;
    }
    const float length = format == AdFormat::Rewarded ? timings.rewardedSeconds : timings.interstitialSeconds;
    showing = std::make_unique<Showing>();
    showing->format = format;
    showing->adUnitId = adUnitId;
    // With the default timings, a rewarded video shown at 10.0 s becomes closable at 15.0 s and an
    // interstitial at 13.0 s.
    showing->closableAt = Time::unscaledTime() + length;
    showing->view = std::make_unique<HouseAdView>(format, [this] { CloseClicked(); });
    // Also disables the close button, so it is dead from the start and not only from the next
    // countdown step.
    showing->view->ShowSecondsLeft(static_cast<int>(std::ceil(length)));
    Queue(0, [this, format, adUnitId] { EventsOf(format).displayed.Invoke(adUnitId); });
}

void AdSdk::FailToDisplay(AdFormat format, const std::string& adUnitId, AdError error) {
    Queue(0,
          [this, format, adUnitId, error] { EventsOf(format).displayFailed.Invoke(adUnitId, Code(error)); });
}

void AdSdk::CloseAd() {
    if (!showing) return;
    // Everything needed from the showing is read out before the reset destroys it.
    const bool watched = Time::unscaledTime() >= showing->closableAt;
    const AdFormat format = showing->format;
    const std::string adUnitId = showing->adUnitId;
    showing.reset();
    // The reward is queued ahead of `hidden`; both have no delay, so they arrive in that order in
    // one batch.
    if (format == AdFormat::Rewarded && watched) {
        Queue(0, [this, adUnitId] { rewardedEvents.receivedReward.Invoke(adUnitId, AdReward{"reward", 1}); });
    }
    Queue(0, [this, format, adUnitId] { EventsOf(format).hidden.Invoke(adUnitId); });
}

void AdSdk::CloseClicked() {
    // The same threshold decides the reward in CloseAd, so a click that gets through on a rewarded
    // video always earns it.
    if (showing && Time::unscaledTime() >= showing->closableAt) CloseAd();
}

Object* AdSdk::ShownAdCanvas() const {
    return showing ? showing->view->Root() : nullptr;
}

void AdSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    std::unique_ptr<BannerView>& banner = banners[adUnitId];
    banner.reset();
    // While loads fail the slot stays in the map but empty, which lets ShowBanner tell this unit
    // from one never created and skip its warning.
    if (!loadsFail) banner = std::make_unique<BannerView>(position);
}

void AdSdk::ShowBanner(const std::string& adUnitId) {
    const auto it = banners.find(adUnitId);
    if (it == banners.end()) {
        Log::Warning("Ad SDK: no banner \"" + adUnitId + "\" was created; nothing to show");
        return;
    }
    if (it->second) it->second->SetShown(true);
}

void AdSdk::HideBanner(const std::string& adUnitId) {
    const auto it = banners.find(adUnitId);
    if (it != banners.end() && it->second) it->second->SetShown(false);
}

void AdSdk::DestroyBanner(const std::string& adUnitId) {
    banners.erase(adUnitId);
}

bool AdSdk::IsBannerShown(const std::string& adUnitId) const {
    const auto it = banners.find(adUnitId);
    return it != banners.end() && it->second && it->second->IsShown();
}

void AdSdk::Pump() {
    const int64_t frame = Time::frameCount();
    const double now = Time::unscaledTime();
    std::vector<Pending> due;
    std::vector<Pending> later;
    // An entry needs both a later frame and its due time: a load queued in frame 100 at 10.0 s
    // with a 0.5 s delay goes out in the first pump at or after 10.5 s. Entries keep their queue
    // order, even when a later one was due earlier.
    for (Pending& p : pending) {
        (p.queuedInFrame < frame && p.dueAt <= now ? due : later).push_back(std::move(p));
    }
    pending = std::move(later);
    // Handlers may queue more (a reload after "hidden"): those go to `pending`, not this batch.
    for (Pending& p : due) p.deliver();
    // Runs after the deliveries, so an ad shown by a handler is counted in the same pump, while
    // events queued by an automatic close wait for a later frame.
    RunCountdown();
}

void AdSdk::RunCountdown() {
    if (!showing) return;
    // An ad whose canvas was destroyed under it can no longer be closed by anyone: close it now.
    if (!showing->view->Root()) {
        CloseAd();
        return;
    }
    const double left = showing->closableAt - Time::unscaledTime();
    if (left > 0) {
        // Rounded up, so 2.3 s left reads as 3 and the display never reaches 0 while the button is
        // still disabled.
        showing->view->ShowSecondsLeft(static_cast<int>(std::ceil(left)));
        return;
    }
    showing->view->EnableClose();
    if (closesByItself) CloseAd();
}

void AdSdk::Queue(float delay, std::function<void()> deliver) {
    // Without the pump object nothing would ever deliver the entry.
    EnsurePump();
    pending.push_back({Time::frameCount(), Time::unscaledTime() + delay, std::move(deliver)});
}

void AdSdk::EnsurePump() {
    // The handle reads as empty once the host object is destroyed, so the next queued event builds
    // a new one.
    if (pump) return;
    World& world = World::Current();
    Object* host = world.CreateObject("AdSdk");
    world.DontDestroyOnLoad(host);
    host->AddComponent<AdSdkPump>();
    pump = host;
}

}  // namespace engine
