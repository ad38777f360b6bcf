// Values the advertising SDK hands to its callers: anchors, error codes, rewards, event lists.
#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace engine {

/// The seven banner anchors, numbered as the ad service's configuration stores them.
enum class BannerPosition : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    BottomLeft = 4,
    BottomCenter = 5,
    BottomRight = 6,
};

/// The two full-screen kinds.
enum class AdFormat { Interstitial, Rewarded };

/// The error codes carried by "failed to load" and "failed to display" events.
enum class AdError : int32_t {
    /// A load was asked for before the SDK was initialised.
    NotInitialised = 1,
    /// No ad could be had (the settings make loads fail).
    NoFill = 2,
    /// A show was asked for while no ad of that unit was loaded.
    NotLoaded = 3,
    /// A show was asked for while another ad was on screen.
    AlreadyShowing = 4,
    /// A loaded ad could not be shown (the settings make shows fail).
    DisplayFailed = 5,
};

/// What the "initialised" event carries; the local SDK has no server to learn more from.
struct AdSdkConfiguration {
    /// Two-letter country of the player, or empty when unknown.
    std::string countryCode;
    /// Always true: every ad of the local SDK is a house ad.
    bool houseAdsOnly = true;
};

/// What a rewarded video grants when watched to the end.
struct AdReward {
    std::string label;
    int32_t amount = 0;
};

/// Events of one full-screen kind, each delivered on the main thread with the ad-unit identifier.
struct FullScreenAdEvents {
    Event<const std::string&> loaded;
    Event<const std::string&, int32_t> loadFailed;
    Event<const std::string&> displayed;
    Event<const std::string&, int32_t> displayFailed;
    Event<const std::string&> hidden;
};

/// The rewarded kind also reports its reward, just before "hidden".
struct RewardedAdEvents : FullScreenAdEvents {
    Event<const std::string&, const AdReward&> receivedReward;
};

}  // namespace engine
