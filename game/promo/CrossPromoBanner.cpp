// CrossPromoBanner: the once-per-run rule, the fetch-pick-download routine and the tap.
#include "game/promo/CrossPromoBanner.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/platform/HttpAwait.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RuntimeSprite.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace game {
namespace {

// Brings one randomly chosen app banner onto its canvas and opens that app's link on a tap. Start
// applies the once-per-run rule and may launch the routine, which waits, builds the list address,
// fetches and parses the list, picks a record, downloads its picture and only then enables the
// canvas. A stage that yields nothing ends the routine, so canvas and link change only after a
// usable picture has arrived. Init fills tempBase and has it trimmed before the pick, and
// BtnBanner uses the link stored last.
constexpr const char* kPlatformWord = "android";
/// The wait before the list is fetched when `delay` asks for none.
constexpr float kShortestDelay = 0.15f;
constexpr std::string_view kLogPrefix = "CrossPromoBanner: ";

// The lambda takes unsigned char because std::tolower has undefined behaviour for negative values
// other than EOF, which a plain char above 127 can become.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Note(engine::LogLevel level, std::string_view text) {
    engine::Log::Write(level, std::string(kLogPrefix) + std::string(text));
}

/// Whether this run may download `address`; a headless run says once why it does not.
bool MayFetch(const std::string& address) {
    // Outside a headless run the first test passes any address. In a headless run the list address
    // and the picture address are each tested, so a list served locally that names a remote
    // picture still stops at the picture.
    if (engine::Platform::Host() != engine::PlatformHost::Headless || IsLoopbackAddress(address)) return true;
    Note(engine::LogLevel::Info, "a headless run fetches nothing from " + address);
    return false;
}

// Four bytes per pixel: a 2 x 3 picture needs exactly 24. The sign tests come first because a
// negative size would turn into a huge std::size_t, and widening before the multiplication keeps
// the product from overflowing int.
bool FitsPicture(const engine::RgbaPicture& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.pixels.size() ==
               static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
}

}  // namespace

// Goes over the format once, so a placeholder inside an inserted value is not filled again. With
// "ab" and "android", "/{0}/{1}/x" becomes "/ab/android/x".
std::string FormatListAddress(std::string_view format, std::string_view first, std::string_view second) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{0}") || rest.starts_with("{1}")) {
            out += rest[1] == '0' ? first : second;
            // Skips two characters here and the third through the loop's ++i, so the scan resumes
            // right after the closing brace.
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

bool IsLoopbackAddress(std::string_view address) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        // The scheme is compared case-sensitively, and an address with neither prefix falls
        // through to the final false.
        if (!address.starts_with(scheme)) continue;
        std::string_view rest = address.substr(scheme.size());
        // When no path, query or fragment follows, find_first_of gives npos and substr takes the
        // whole remainder as the host.
        const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
        // "http://127.0.0.1@elsewhere/" goes to elsewhere: user names are never part of a loopback link.
        if (host.find('@') != std::string_view::npos) return false;
        // The port, if any, follows the last ":" outside the brackets of an IPv6 address.
        const std::size_t bracket = host.rfind(']');
        const std::size_t colon = host.rfind(':');
        // For "[::1]:8080" the last colon follows the bracket, so the port is cut and "[::1]"
        // remains. For a bare "[::1]" the last colon lies inside the brackets and the host stays
        // whole.
        const std::string_view name =
            colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)
                ? host.substr(0, colon)
                : host;
        // The whole name must match, so "localhost.example" is refused although it begins like a
        // loopback name.
        return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
    }
    return false;
}

void CrossPromoBanner::Start() {
    bool mayShowNow = true;
    if (onceShow) {
        // The flag is read before it is set, otherwise the first banner would block itself. It is
        // set even when showOnStart is off, so such a banner uses up the run's turn too.
        mayShowNow = !CrossPromoData::isCrossShowed;
        CrossPromoData::isCrossShowed = true;
    }
    if (showOnStart && mayShowNow) {
        Show();
    } else {
        // A later call of Show therefore waits kShortestDelay, whatever delay was configured.
        delay = -1.0f;
    }
}

void CrossPromoBanner::Show() {
    StartCoroutine("ShowBanner");
}

engine::Routine CrossPromoBanner::ShowBanner() {
    co_await engine::WaitForSeconds{delay > 0.0f ? delay : kShortestDelay};
    // The fallback applies only when the setting is absent; one that is present but empty stays
    // empty and ends the routine below.
    const std::string format = engine::Platform::PromoListURL().value_or(bannerServerURL);
    // The settings may turn the cross-promotion off.
    if (format.empty()) co_return;
    const std::string address = FormatListAddress(format, GetCompanyName(), kPlatformWord);
    if (!MayFetch(address)) co_return;
    const engine::HttpResult list = co_await engine::Platform::Http().GetText(address);
    if (!list.success) {
        Note(engine::LogLevel::Warning, "no app list from " + address + ": " + list.error);
        co_return;
    }
    if (list.text.empty()) co_return;
    Init(list.text);
    // The list can be empty here although text arrived: no line was usable, or the sole record was
    // the running app. The pick below needs at least one record.
    if (tempBase.empty()) co_return;

    // A copy: another routine of this banner may replace the list while the picture downloads.
    const CrossGame chosen =
        tempBase[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tempBase.size())))];
    if (!MayFetch(chosen.img)) co_return;
    const engine::HttpResult picture = co_await engine::Platform::Http().GetPicture(chosen.img);
    // A download that reports success is still refused when its byte count does not match its
    // dimensions, and is then logged as an empty picture.
    if (!picture.success || !FitsPicture(picture.picture)) {
        Note(engine::LogLevel::Warning, "no banner picture from " + chosen.img + ": " +
                                            (picture.success ? std::string("empty picture") : picture.error));
        co_return;
    }
    auto texture = std::make_shared<engine::RgbTexture>(1, 1);
    texture->LoadRgba(picture.picture.width, picture.picture.height, picture.picture.pixels);
    if (uiBannerImg) uiBannerImg->runtimeSprite = engine::RuntimeSprite::Whole(std::move(texture));
    SetShown(true);
    // No co_await lies between the picture check and this line, so picture, canvas and link change
    // within one resumption of the routine.
    bannerAppURL = chosen.GetUrl();
}

void CrossPromoBanner::BtnBanner() {
    if (bannerAppURL.empty()) return;
    engine::Log::Info("OPEN " + bannerAppURL);
    engine::Platform::OpenURL(bannerAppURL);
    SetShown(false);
}

void CrossPromoBanner::Init(const std::string& _txtFile) {
    CrossPromoList list = ParseCrossPromoList(_txtFile);
    if (list.skippedLines > 0) {
        Note(engine::LogLevel::Warning,
             std::to_string(list.skippedLines) +
                 " lines of the app list skipped (no picture or no valid package)");
    }
    tempBase = std::move(list.games);
    // Comes after the assignment because RemoveThis searches tempBase itself.
    RemoveThis();
}

void CrossPromoBanner::RemoveThis() {
    if (!removeThisApp) return;
    const std::string self = Lower(engine::Platform::AppIdentifier());
    const auto found = std::find_if(tempBase.begin(), tempBase.end(),
                                    [&](const CrossGame& game) { return game.bundle == self; });
    // The check is needed because erasing end() is undefined when the running app is not listed.
    if (found != tempBase.end()) tempBase.erase(found);
}

// For "com.ab.game" the dots are at 3 and 6, so 6 - 3 - 1 = 2 characters from position 4 give
// "ab". With a single dot, everything after it is returned.
std::string CrossPromoBanner::GetCompanyName() const {
    const std::string& identifier = engine::Platform::AppIdentifier();
    const std::size_t first = identifier.find('.');
    if (first == std::string::npos) return {};
    const std::size_t second = identifier.find('.', first + 1);
    return identifier.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

engine::Canvas* CrossPromoBanner::CanvasBanner() const {
    return GetComponentInParent<engine::Canvas>();
}

void CrossPromoBanner::SetShown(bool shown) const {
    if (engine::Canvas* canvas = CanvasBanner()) canvas->SetEnabled(shown);
}

// The list in tempBase is not registered here; Init rebuilds it from each fetched text.
void CrossPromoBanner::Reflect(engine::TypeBuilder<CrossPromoBanner>& t) {
    t.Field("showOnStart", &CrossPromoBanner::showOnStart).Field("onceShow", &CrossPromoBanner::onceShow);
    t.Field("delay", &CrossPromoBanner::delay).Field("removeThisApp", &CrossPromoBanner::removeThisApp);
    t.Field("bannerServerURL", &CrossPromoBanner::bannerServerURL);
    t.Field("uiBannerImg", &CrossPromoBanner::uiBannerImg)
        .Field("bannerAppURL", &CrossPromoBanner::bannerAppURL);
    t.Method("Show", &CrossPromoBanner::Show).Method("ShowBanner", &CrossPromoBanner::ShowBanner);
    t.Method("BtnBanner", &CrossPromoBanner::BtnBanner).Method("RemoveThis", &CrossPromoBanner::RemoveThis);
}

QUEN_REGISTER(CrossPromoBanner, engine::Behaviour);

}  // namespace game
