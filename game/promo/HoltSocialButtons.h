// The privacy, Facebook-share and VK-share buttons, their links built once from the app identifier.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}  // namespace engine

namespace Brackenholt::Utilites {

/// Binds each of its three buttons at start-up to a link made from the running app's identifier: the
/// publisher's privacy page (looked up by the identifier's first ten characters), and the game's
/// store page shared on Facebook and on VK. Links open through the platform, which refuses unsafe
/// schemes. The link prefixes and the privacy table are configuration, defaulting to the publisher's.
class HoltSocialButtons : public engine::Behaviour {
public:
    /// One publisher account: the first ten characters of its apps' identifiers and its privacy page.
    struct PrivacyRow {
        std::string key;
        std::string url;

        static void Reflect(engine::TypeBuilder<PrivacyRow>& t);
    };

    void Start() override;

    /// Adds to the button's click a handler that opens `url`; the link is fixed now. An empty link
    /// binds nothing, so the button does nothing rather than ask the system to open "".
    void SetUpButton(const engine::Handle<engine::Button>& button, const std::string& url);
    /// The privacy page for `bundle`, or "" with a warning when no account matches.
    std::string GetPrivacyURL() const;
    /// The Facebook share link of the store page, the page percent-encoded.
    std::string GetFacebookURL() const;
    /// The VK share link of the store page, then the title and description when set, each
    /// percent-encoded.
    std::string GetVkURL() const;
    /// The store's app page of `bundle`.
    std::string StorePage() const;

    static void Reflect(engine::TypeBuilder<HoltSocialButtons>& t);

    engine::Handle<engine::Button> facebookButton;
    engine::Handle<engine::Button> vkButton;
    engine::Handle<engine::Button> privacyButton;
    /// Added to the VK share link when not empty.
    std::string title;
    /// Added to the VK share link when not empty.
    std::string description;
    /// The game's identifier on the iOS store; no operation of this build reads it.
    std::string ios_identifier;
    /// The store's app-page address, to which an Android package identifier is appended.
    std::string ANDROID_URL_CONSTANT_PART = "https://play.google.com/store/apps/details?id=";
    /// The iOS store's counterpart; not used by this build.
    std::string IOS_URL_CONSTANT_PART = "https://apps.apple.com/app/id";
    /// Facebook's mobile share endpoint, followed by the page.
    std::string facebookShareURL = "https://m.facebook.com/sharer.php?u=";
    /// VK's share endpoint, followed by the page.
    std::string vkShareURL = "https://vk.com/share.php?url=";
    /// The publisher's accounts: eight rows, two pairs of them sharing a page.
    std::vector<PrivacyRow> privacyTable = {
        {"com.bracke", "https://brackenholt.example/privacy"},
        {"com.holtga", "https://brackenholt.example/privacy"},
        {"com.owlwin", "https://owlwing.example/privacy"},
        {"com.owlwng", "https://owlwing.example/privacy"},
        {"com.moorla", "https://moorland-apps.example/privacy-policy"},
        {"com.fernle", "https://fernleaf.example/privacy"},
        {"com.thistl", "https://thistledown.example/policy"},
        {"com.heathe", "https://heatherfield.example/privacy"},
    };

    /// The running app's identifier, read at start-up.
    std::string bundle;
    bool active = true;
};

}  // namespace Brackenholt::Utilites
