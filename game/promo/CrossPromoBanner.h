// A banner of the publisher's other apps: fetched list, random pick, downloaded picture, store link.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "game/promo/CrossPromoList.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Canvas;
class UiImage;
}  // namespace engine

namespace game {

/// The process-wide part of the banners: whether a banner that shows once has started in this run.
struct CrossPromoData {
    /// False when the process starts; never saved.
    static inline bool isCrossShowed = false;
};

/// Sits inside a UI canvas of its own, which it enables once a picture is shown and disables on a
/// tap. Fetches the list text from `bannerServerURL`, drops the running app, picks a record at random,
/// downloads its picture into `uiBannerImg` and opens the record's store link when tapped
/// (`BtnBanner`, bound in the scene). A list or picture that cannot be had leaves the banner as it
/// was, with one log line. In a headless run (tests, the runner) only addresses on this machine are
/// fetched, so no run without a window reaches the network.
class CrossPromoBanner : public engine::Behaviour {
public:
    using CrossGame = game::CrossGame;

    void Start() override;

    /// Starts the routine ShowBanner; each call fetches the list anew.
    void Show();
    engine::Routine ShowBanner();
    /// The banner's tap: opens `bannerAppURL` and hides the banner. Does nothing before a picture
    /// was shown, since there is no link yet.
    void BtnBanner();
    /// Replaces `tempBase` by the records of a list text, then drops the running app.
    void Init(const std::string& _txtFile);
    /// With `removeThisApp`, drops the first record whose `bundle` is the running app's identifier
    /// in lower case.
    void RemoveThis();
    /// The second dot-separated part of the running app's identifier, or "" when it has none.
    std::string GetCompanyName() const;
    /// The nearest canvas on this object or its ancestors.
    engine::Canvas* CanvasBanner() const;

    static void Reflect(engine::TypeBuilder<CrossPromoBanner>& t);

    /// Fetch and show the banner at start-up.
    bool showOnStart = true;
    /// Take part in the once-per-run rule: only the first such banner of a run may show at start-up.
    bool onceShow = false;
    /// Seconds to wait before the list is fetched; 0 or below waits 0.15 s. Set to -1 at start-up
    /// when the banner does not show then.
    float delay = 0.0f;
    /// Drop the running app from the list.
    bool removeThisApp = true;
    /// Address of the list: "{0}" becomes the publisher's short name, "{1}" the platform word. The
    /// settings' "promo.listURL" takes its place when set.
    std::string bannerServerURL = "https://promo.brackenholt.example/{0}/{1}/apps.txt";
    /// The image that shows the picture.
    engine::Handle<engine::UiImage> uiBannerImg;

    /// The store link of the app shown now.
    std::string bannerAppURL;
    /// The records of the last list read.
    std::vector<CrossGame> tempBase;

private:
    void SetShown(bool shown) const;
};

/// Fills "{0}" and "{1}" of a composite format; other text, braces included, stays as it is.
std::string FormatListAddress(std::string_view format, std::string_view first, std::string_view second);

/// Whether a headless run may fetch `address`: only http or https on 127.0.0.1, [::1] or localhost.
bool IsLoopbackAddress(std::string_view address);

}  // namespace game
