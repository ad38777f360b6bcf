// The ad service: the one gateway to the advertising SDK, surviving scene loads.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "engine/platform/AdTypes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class AdSdk;
class Button;
class Object;
class UiText;
}  // namespace engine

namespace game {

/// One per process, reached through Instance; a copy brought by a later scene destroys itself. It
/// starts the SDK, keeps one interstitial and one rewarded video loaded (retrying failed loads every
/// 3 s), and shows them with the game muted and frozen until the SDK reports that the ad closed. A
/// development build shows the fake-ad canvas instead and answers the requester at once; with the SDK
/// off a request does nothing. A freeze that the SDK does not answer is lifted after a bounded time
/// (see the two freeze fields).
class HoltAdsManager : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// `completed` runs when the interstitial closes (at once in a development build); may be empty.
    void ShowInterstitial(const Callback& completed);
    void ShowInterstitial() { ShowInterstitial(Callback{}); }
    void ShowRewarded(const Callback& completed, Callback unCompleted);
    void ShowRewarded() { ShowRewarded(Callback{}, Callback{}); }
    /// Creates the banner 2 s of game time later, if isNeedBanner.
    void ShowBanner();
    void CreateBanner();
    void HideBanner();
    void ShowFakeAd(std::string message);
    void CloseFakeAd();
    static bool IsAvailableInterstitial();
    bool IsAvailableInterstitialAds() const;
    static bool IsAvailableRewarded();
    bool IsAvailableRewardedAds() const;
    void LoadMaxInterstitial();
    void LoadMaxRewardedAd();
    void InitAdSdk();
    void InitializeInterstitial();
    void InitializeRewarded();

    // SDK event handlers.
    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, int32_t errorCode);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, int32_t errorCode);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int32_t errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int32_t errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::AdReward& reward);

    static void Reflect(engine::TypeBuilder<HoltAdsManager>& t);

    static inline engine::Handle<HoltAdsManager> Instance;

    /// Whether ShowBanner creates a banner at all.
    bool isNeedBanner = false;
    /// Ad-unit identifiers of the SDK.
    std::string maxInterstitialId;
    std::string maxRewardedId;
    std::string maxBannerId;
    engine::BannerPosition maxBannerType = engine::BannerPosition::BottomCenter;
    /// Start the SDK before the first frame; when clear nothing starts it.
    bool isUsedAdSdk = false;
    /// Longest freeze of a shown ad, seconds of real time, whatever the SDK does. Default 60.
    float maxAdFreezeSeconds = 60;
    /// Longest freeze while the SDK has no ad on screen (an unanswered show), seconds of real time.
    /// Default 1.
    float adAnswerSeconds = 1;
    /// The fake-ad canvas ("AdCanvas"), its message line and close button; found at creation.
    engine::Handle<engine::Object> adCanvasGO;
    engine::Handle<engine::UiText> fakeAdevertText;
    engine::Handle<engine::Button> fakeAdevertButton;
    engine::Event<> interstitialCompleted;
    engine::Event<> rewardComplited;
    engine::Event<> rewardUnComplited;

private:
    static engine::AdSdk& Sdk();
    /// Mutes and stops game time while an ad is on screen.
    void Freeze();
    /// Volume 1 and time scale 1, whatever they were before the ad.
    void Restore();
    /// A handler of this service that does nothing once the service is gone.
    template <class... Args>
    auto Bound(void (HoltAdsManager::*handler)(Args...));

    bool frozen_ = false;
    /// Real time of the show request, and of the last frame with an ad on screen.
    double frozenAt_ = 0;
    double adSeenAt_ = 0;
};

}  // namespace game
