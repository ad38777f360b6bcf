// The local advertising SDK: loads, readiness, house ads on screen and their events.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/platform/AdTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HouseAdView;
class BannerView;

/// How long the local SDK takes, in seconds of unscaled time.
struct AdTimings {
    /// From a load request to its answer; default 0.5 s.
    float loadSeconds = 0.5f;
    /// Countdown of an interstitial before its close button works; default 3 s.
    float interstitialSeconds = 3.0f;
    /// Length of a rewarded video: closing it earlier forfeits the reward; default 5 s.
    float rewardedSeconds = 5.0f;
};

/// An advertising SDK that serves house ads on this machine, one per world (a System, created on
/// demand). Every event is delivered on the main thread, in a frame after the request that caused
/// it, from the Update of a behaviour on the SDK's own persistent object; every show request is
/// answered with a closing event (hidden, failed to display, or reward received then hidden).
/// A show puts a full-screen canvas on top of everything: a label and a close button that works
/// once the countdown is over. With a headless host the ad closes by itself at that moment.
/// Failure injection and the headless switch come from Platform at creation.
class AdSdk final : public System {
public:
    AdSdk();
    ~AdSdk() override;

    /// The SDK of the current world.
    static AdSdk& Current();

    // ---- start-up
    /// Hands over the SDK key; the local SDK only checks that one was given, and never logs it.
    void SetSdkKey(std::string key);
    /// Answers with `initialised` in a later frame, once per call. Without a key it never becomes
    /// initialised, so every load fails; that is no fault (Platform::Configure has said that
    /// advertising is off), so it writes nothing.
    void Initialise();
    bool IsInitialised() const { return sdkInitialised; }

    // ---- interstitials and rewarded videos, by ad-unit identifier
    /// Answers `loaded` (or `loadFailed`) after AdTimings::loadSeconds; a unit that is already loaded
    /// answers `loaded` in the next frame; a load already on its way is not asked again.
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    /// Shows the loaded ad of the unit and uses it up; see the class comment for the answers.
    void ShowInterstitial(const std::string& adUnitId);
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId);

    // ---- banners, by ad-unit identifier
    /// Creates the banner hidden at the anchor, replacing an earlier one of the unit. While loads
    /// fail the banner has nothing to show and stays empty.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);
    /// Whether a strip for the unit is on screen.
    bool IsBannerShown(const std::string& adUnitId) const;

    // ---- the ad on screen
    bool IsShowingAd() const { return static_cast<bool>(showing); }
    /// Closes the ad on screen as its close button does. Before the countdown is over a rewarded
    /// video counts as not watched: only `hidden` follows.
    void CloseAd();
    /// The canvas of the ad on screen, or nullptr.
    Object* ShownAdCanvas() const;

    // ---- switches, taken from Platform at creation
    void SetLoadsFail(bool fail) { loadsFail = fail; }
    void SetShowsFail(bool fail) { showsFail = fail; }
    /// Whether a shown ad closes by itself once its countdown is over (the headless runner).
    void SetClosesByItself(bool closes) { closesByItself = closes; }

    /// Delivers the events that are due and runs the countdown; the SDK's own behaviour calls it
    /// once per frame.
    void Pump();

    Event<const AdSdkConfiguration&> initialised;
    FullScreenAdEvents interstitialEvents;
    RewardedAdEvents rewardedEvents;
    AdTimings timings;

private:
    struct Unit {
        bool ready = false;
        bool loading = false;
    };
    struct Showing {
        AdFormat format;
        std::string adUnitId;
        double closableAt = 0;
        std::unique_ptr<HouseAdView> view;
    };
    struct Pending {
        int64_t queuedInFrame = 0;
        double dueAt = 0;
        std::function<void()> deliver;
    };

    FullScreenAdEvents& EventsOf(AdFormat format);
    Unit& UnitOf(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Load(AdFormat format, const std::string& adUnitId);
    void Show(AdFormat format, const std::string& adUnitId);
    /// The close button: works once the countdown is over.
    void CloseClicked();
    void FailToDisplay(AdFormat format, const std::string& adUnitId, AdError error);
    void RunCountdown();
    /// Queues a delivery for the first frame after this one that is `delay` unscaled seconds on.
    void Queue(float delay, std::function<void()> deliver);
    void EnsurePump();

    std::string sdkKey;
    bool sdkInitialised = false;
    bool loadsFail = false;
    bool showsFail = false;
    bool closesByItself = false;
    std::map<std::pair<AdFormat, std::string>, Unit> units;
    std::unique_ptr<Showing> showing;
    /// Empty for a banner created while loads fail.
    std::map<std::string, std::unique_ptr<BannerView>> banners;
    std::vector<Pending> pending;
    Handle<Object> pump;
};

}  // namespace engine
