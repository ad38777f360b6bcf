// The privacy lookup by account, the share links' exact text and the links bound to the buttons.
#include "tests/game/GameFixture.h"

#include "engine/core/Project.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/promo/HoltSocialButtons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Brackenholt::Utilites {
namespace {

constexpr const char* kUnknownAccount = "Brackenholt.Utilites.HoltSocialButtons: Unknown account";

class HoltSocialButtonsTest : public quentest::GameFixture {
protected:
    /// Three buttons and the component bound to them, for the app `identifier`.
    HoltSocialButtons& Build(const std::string& identifier, const std::string& vkFields = "") {
        engine::Project::Mutable().appIdentifier = identifier;
        // Side by side, so a press reaches each one.
        const auto button = [](int x) {
            return R"({"type": "RectTransform", "anchoredPosition": [)" + std::to_string(x) +
                   R"(, 0], "sizeDelta": [100, 40]}, {"type": "UiImage"}, {"type": "Button"})";
        };
        EXPECT_TRUE(Load(R"({"objects": [
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Privacy", "components": [)" +
                         button(-200) + R"(]},
                {"name": "Facebook", "components": [)" +
                         button(0) + R"(]},
                {"name": "Vk", "components": [)" +
                         button(200) + R"(]}]},
            {"name": "Social", "components": [{"type": "HoltSocialButtons",
                "privacyButton": {"ref": "Canvas/Privacy", "component": "Button"},
                "facebookButton": {"ref": "Canvas/Facebook", "component": "Button"},
                "vkButton": {"ref": "Canvas/Vk", "component": "Button"})" +
                         vkFields + "}]}]}"));
        Frames(1);
        return *Get<HoltSocialButtons>("Social");
    }
    /// The link a press of `path` opened, or "" when it opened none.
    std::string LinkOf(const std::string& path) {
        const std::size_t before = engine::Platform::Links().RecordedLinks().size();
        EXPECT_TRUE(Press(path)) << path;
        const std::vector<std::string>& links = engine::Platform::Links().RecordedLinks();
        return links.size() > before ? links.back() : "";
    }
};

TEST_F(HoltSocialButtonsTest, EachAccountPrefixFindsItsPrivacyPage) {
    struct Case {
        const char* identifier;
        const char* page;
    };
    const Case cases[] = {
        {"com.brackenholt.quenmoor", "https://brackenholt.example/privacy"},
        {"com.holtgames.heron", "https://brackenholt.example/privacy"},
        {"com.owlwing.fox", "https://owlwing.example/privacy"},
        {"com.owlwngx.fox", "https://owlwing.example/privacy"},
        {"com.moorland.hare", "https://moorland-apps.example/privacy-policy"},
        {"com.fernleaf.moss", "https://fernleaf.example/privacy"},
        {"com.thistledown.burr", "https://thistledown.example/policy"},
        {"com.heatherfield.bee", "https://heatherfield.example/privacy"},
    };
    for (const Case& c : cases) {
        FreshWorld();
        HoltSocialButtons& social = Build(c.identifier);
        EXPECT_EQ(social.bundle, c.identifier);
        EXPECT_EQ(social.GetPrivacyURL(), c.page) << c.identifier;
        EXPECT_EQ(LinkOf("Canvas/Privacy"), c.page) << c.identifier;
    }
    EXPECT_EQ(CountLogged(kUnknownAccount), 0);
}

TEST_F(HoltSocialButtonsTest, AnUnknownAccountWarnsOnceAndLeavesThePrivacyButtonWithoutALink) {
    Build("org.someoneelse.game");
    EXPECT_EQ(CountLogged(kUnknownAccount), 1);
    EXPECT_EQ(LinkOf("Canvas/Privacy"), "");
    EXPECT_EQ(
        LinkOf("Canvas/Facebook"),
        "https://m.facebook.com/sharer.php?u=https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3D"
        "org.someoneelse.game");
    EXPECT_NE(LinkOf("Canvas/Vk"), "");
    EXPECT_EQ(CountLogged(kUnknownAccount), 1) << "the links are built once, at start-up";
}

TEST_F(HoltSocialButtonsTest, AnIdentifierShorterThanTheKeyIsAnUnknownAccount) {
    HoltSocialButtons& social = Build("com.b");
    EXPECT_EQ(social.GetPrivacyURL(), "");
    EXPECT_GE(CountLogged(kUnknownAccount), 1);
}

TEST_F(HoltSocialButtonsTest, ShareLinksPercentEncodeTheStorePageTitleAndDescription) {
    struct Case {
        const char* what;
        const char* vkFields;
        const char* vkTail;
    };
    const std::string page =
        "https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Dcom.brackenholt.owl%26x%3D1";
    const Case cases[] = {
        {"no title, no description", "", ""},
        {"description only", R"(, "description": "Fly & hunt")", "&description=Fly%20%26%20hunt"},
        {"both", R"(, "title": "Quenmoor: Owl?", "description": "100% owl")",
         "&title=Quenmoor%3A%20Owl%3F&description=100%25%20owl"},
    };
    for (const Case& c : cases) {
        FreshWorld();
        HoltSocialButtons& social = Build("com.brackenholt.owl&x=1", c.vkFields);
        EXPECT_EQ(social.GetFacebookURL(), "https://m.facebook.com/sharer.php?u=" + page) << c.what;
        EXPECT_EQ(LinkOf("Canvas/Vk"), "https://vk.com/share.php?url=" + page + c.vkTail) << c.what;
    }
}

TEST_F(HoltSocialButtonsTest, ButtonsKeepTheLinksOfStartUp) {
    HoltSocialButtons& social = Build("com.brackenholt.quenmoor");
    social.title = "Changed later";
    social.bundle = "com.owlwing.other";
    EXPECT_EQ(LinkOf("Canvas/Vk"),
              "https://vk.com/share.php?url=https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3D"
              "com.brackenholt.quenmoor");
    EXPECT_EQ(LinkOf("Canvas/Privacy"), "https://brackenholt.example/privacy");
}

}  // namespace
}  // namespace Brackenholt::Utilites
