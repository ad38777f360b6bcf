// HoltSocialButtons: the privacy lookup, the share links and binding them to the buttons.
#include "game/promo/HoltSocialButtons.h"

#include "engine/core/Log.h"
#include "engine/platform/PercentEncoding.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"

namespace Brackenholt::Utilites {
namespace {

// Builds three links from the running app's identifier and ties each to its button. The privacy
// page comes from a table lookup on the identifier's leading characters, the two share links from
// the store page. Start runs the whole chain once, so fields changed later do not alter links
// already bound.
constexpr std::size_t kAccountKeyLength = 10;

}  // namespace

void HoltSocialButtons::PrivacyRow::Reflect(engine::TypeBuilder<PrivacyRow>& t) {
    t.Field("key", &PrivacyRow::key).Field("url", &PrivacyRow::url);
}

void HoltSocialButtons::Start() {
    // Has to come before the link builders, which all read bundle.
    bundle = engine::Platform::AppIdentifier();
    active = true;
    SetUpButton(privacyButton, GetPrivacyURL());
    SetUpButton(facebookButton, GetFacebookURL());
    SetUpButton(vkButton, GetVkURL());
}

void HoltSocialButtons::SetUpButton(const engine::Handle<engine::Button>& button, const std::string& url) {
    if (!button || url.empty()) return;
    // The lambda keeps its own copy of url, because the reference names a temporary in Start that
    // is gone by the time of a click.
    button->onClick.AddListener([url] { engine::Platform::OpenURL(url); });
}

std::string HoltSocialButtons::GetPrivacyURL() const {
    // "com.thistle.a" gives "com.thistl". An identifier shorter than ten characters is taken
    // whole, and substr does not throw.
    const std::string key = bundle.substr(0, kAccountKeyLength);
    for (const PrivacyRow& row : privacyTable) {
        // The first matching row wins if a key occurs twice.
        if (row.key == key) return row.url;
    }
    engine::Log::Warning("Brackenholt.Utilites.HoltSocialButtons: Unknown account");
    return {};
}

std::string HoltSocialButtons::StorePage() const {
    return ANDROID_URL_CONSTANT_PART + bundle;
}

std::string HoltSocialButtons::GetFacebookURL() const {
    // The store page carries its own "?" and "=", so it is encoded to travel as a single parameter
    // value.
    return facebookShareURL + engine::PercentEncode(StorePage());
}

std::string HoltSocialButtons::GetVkURL() const {
    std::string link = vkShareURL + engine::PercentEncode(StorePage());
    // Encoding keeps an "&" in the title from starting another parameter.
    if (!title.empty()) link += "&title=" + engine::PercentEncode(title);
    if (!description.empty()) link += "&description=" + engine::PercentEncode(description);
    return link;
}

void HoltSocialButtons::Reflect(engine::TypeBuilder<HoltSocialButtons>& t) {
    t.Field("facebookButton", &HoltSocialButtons::facebookButton)
        .Field("vkButton", &HoltSocialButtons::vkButton)
        .Field("privacyButton", &HoltSocialButtons::privacyButton);
    t.Field("title", &HoltSocialButtons::title).Field("description", &HoltSocialButtons::description);
    t.Field("ios_identifier", &HoltSocialButtons::ios_identifier);
    t.Field("ANDROID_URL_CONSTANT_PART", &HoltSocialButtons::ANDROID_URL_CONSTANT_PART)
        .Field("IOS_URL_CONSTANT_PART", &HoltSocialButtons::IOS_URL_CONSTANT_PART);
    t.Field("facebookShareURL", &HoltSocialButtons::facebookShareURL)
        .Field("vkShareURL", &HoltSocialButtons::vkShareURL);
    t.Field("privacyTable", &HoltSocialButtons::privacyTable);
    t.Field("bundle", &HoltSocialButtons::bundle).Field("active", &HoltSocialButtons::active);
}

QUEN_REGISTER(HoltSocialButtons, engine::Behaviour);

}  // namespace Brackenholt::Utilites
