// Buttons: listeners added in code, methods bound in scene files, copies, and scripted clicks.
#include "tests/engine/ui/UiFixture.h"
#include "tests/engine/ui/UiProbes.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickButton.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;
using Calls = std::vector<std::string>;

// Drives buttons from scene file to callback: a scene is loaded from JSON, a tap or a direct
// Invoke fires the click, and the resulting calls are read from counters, Receiver or
// PointerProbe. Scene places one 200 by 80 button, which a tap at (640, 360) hits, and inserts the
// given text as its binding list; other tests bring their own scene. Bindings from the scene and
// listeners added in code share one event, but bindings run first and are kept by copies.
std::string Scene(const std::string& onClick) {
    return R"({"objects": [
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "GameManager", "components": [{"type": "Receiver"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Pause", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "UiImage"},
          {"type": "Button", "onClick": )" +
           onClick + R"(}]}]}]})";
}

class ButtonTest : public UiFixture {
protected:
    // This helper and the next dereference what they find, so a scene made by Scene must be loaded
    // first.
    Button& PauseButton() { return *Find("Canvas/Pause")->GetComponent<Button>(); }
    Receiver& Manager() { return *Find("GameManager")->GetComponent<Receiver>(); }
};

TEST_F(ButtonTest, RemovingAListenerDuringAClickNeitherSkipsNorRepeatsTheOthers) {
    ASSERT_TRUE(Load(Scene("[]")));
    Button& button = PauseButton();
    Calls calls;
    // Declared before the listener because the lambda captures it by reference. Its value is set
    // when AddListener returns, well before the first click.
    Event<>::ListenerId first = 0;
    first = button.onClick.AddListener([&] {
        calls.push_back("first");
        // The list changes while it is being run. The two listeners after this one must still get
        // the same click.
        button.onClick.RemoveListener(first);
    });
    button.onClick.AddListener([&] { calls.push_back("second"); });
    button.onClick.AddListener([&] { calls.push_back("third"); });
    Tap(1, {640, 360});
    Tap(1, {640, 360});
    // The first tap reaches all three listeners and the second tap the two that remain.
    EXPECT_EQ(calls, (Calls{"first", "second", "third", "second", "third"}));
    // Assigning replaces every listener added in code.
    button.onClick = [&] { calls.push_back("only"); };
    calls.clear();
    Tap(1, {640, 360});
    EXPECT_EQ(calls, (Calls{"only"}));
}

TEST_F(ButtonTest, SceneBindingsCallRegisteredMethodsBeforeCodeListeners) {
    ASSERT_TRUE(Load(Scene(R"([
      {"target": {"ref": "GameManager"}, "component": "Receiver", "method": "ChangeState", "argument": "Pause"},
      {"target": {"ref": "GameManager"}, "component": "Receiver", "method": "Ping"},
      {"target": {"ref": "GameManager"}, "component": "Receiver", "method": "AddCoins", "argument": 25}])")));
    // Added after the load, and expected last in the list of calls below.
    PauseButton().onClick.AddListener([this] { Manager().calls.push_back("listener"); });
    Tap(2, {640, 360});
    EXPECT_EQ(Manager().calls, (Calls{"ChangeState(Pause)", "Ping", "AddCoins(25)", "listener"}));
    // Writes the button back to JSON to show that the bindings survive the round trip, with the
    // target as a reference by name.
    const Json written = WriteFields(*PauseButton().type(), static_cast<Component*>(&PauseButton()));
    EXPECT_EQ(written["onClick"][0]["target"]["ref"], "GameManager");
    EXPECT_EQ(written["onClick"][0]["argument"], "Pause");
    // A binding loaded without an argument is written without the key, not with a null value.
    EXPECT_FALSE(written["onClick"][1].contains("argument"));
}

TEST_F(ButtonTest, BadBindingsFailTheLoadNamingTheirPlace) {
    const struct {
        const char* binding;
        const char* error;
    } cases[] = {
        {R"({"target": {"ref": "GameManager"}, "component": "Nope", "method": "Ping"})",
         "Canvas/Pause: Button.onClick[0]: unknown component type \"Nope\""},
        {R"({"target": {"ref": "GameManager"}, "component": "Receiver", "method": "Pong"})",
         "Button.onClick[0]: Receiver has no registered method \"Pong\""},
        {R"({"component": "Receiver", "method": "Ping"})", "Button.onClick[0]: needs a \"target\""},
        {R"({"target": {"ref": "GameManager"}, "component": "Receiver", "method": "Ping", "when": 1})",
         "Button.onClick[0]: unknown key \"when\""},
        {R"({"target": {"ref": "Nobody"}, "component": "Receiver", "method": "Ping"})",
         "Button.onClick[0]: reference \"Nobody\" not found"},
        {R"({"target": {"ref": "GameManager"}, "method": "Ping"})", "needs a \"component\" type name"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the last line read below comes from this load.
        Log::Clear();
        // The brackets make the binding the first of a list, hence the index 0 in the expected
        // messages.
        const Json scene = Json::parse(Scene(std::string("[") + c.binding + "]"));
        EXPECT_FALSE(world->LoadSceneFromJson("test", "test.json", scene));
        ASSERT_FALSE(Log::Lines().empty()) << c.binding;
        // A substring search, so a case may give just the part of the message that matters to it.
        EXPECT_NE(Log::Lines().back().text.find(c.error), std::string::npos)
            << Log::Lines().back().text << "\n  wanted: " << c.error;
    }
}

TEST_F(ButtonTest, ABindingThatCannotRunIsAnErrorLineAndTheOthersStillRun) {
    ASSERT_TRUE(Load(Scene(R"([
      {"target": {"ref": "GameManager"}, "component": "Receiver", "method": "AddCoins", "argument": "many"},
      {"target": {"ref": "Canvas"}, "component": "Receiver", "method": "Ping"},
      {"target": {"ref": "GameManager"}, "component": "Receiver", "method": "Ping"}])")));
    // Runs the listeners directly, without a tap or a frame.
    PauseButton().onClick.Invoke();
    // Both faulty bindings pass the load, since their target, type and method exist. A text
    // argument for a number and a target without the component come to light when the binding
    // runs, and the third one must still be called.
    EXPECT_EQ(Manager().calls, (Calls{"Ping"}));
    EXPECT_TRUE(Logged("UI binding GameManager Receiver.AddCoins: argument: expected a number"));
    EXPECT_TRUE(Logged("UI binding Canvas Receiver.Ping: the object has no such component"));
}

TEST_F(ButtonTest, ACopyKeepsItsBindingsRemappedButNotTheListenersAddedInCode) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Shop", "components": [{"type": "RectTransform"}, {"type": "Receiver"}], "children": [
          {"name": "Buy", "components": [{"type": "RectTransform"}, {"type": "UiImage"},
            {"type": "Button", "onClick": [{"target": {"ref": "Canvas/Shop"}, "component": "Receiver", "method": "Ping"}]}]}]}]}]})"));
    Object& shop = *Find("Canvas/Shop");
    int codeCalls = 0;
    // Added to the original before it is copied, so the copy could have taken it along.
    shop.transform().Find("Buy")->object().GetComponent<Button>()->onClick.AddListener([&] { ++codeCalls; });
    // The binding's target is the shop itself, inside the copied subtree, so in the copy it must
    // point to the new shop.
    Object* copy = world->Instantiate(shop, &Find("Canvas")->transform());
    // The new name gives the copy a path of its own beside Canvas/Shop.
    copy->name = "Shop2";
    copy->transform().Find("Buy")->object().GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(copy->GetComponent<Receiver>()->calls, (Calls{"Ping"}));
    // A binding that was copied but not remapped would have called the original's receiver.
    EXPECT_TRUE(shop.GetComponent<Receiver>()->calls.empty());
    EXPECT_EQ(codeCalls, 0);
}

TEST_F(ButtonTest, ClickButtonTapsTheCentreThroughTheEventSystem) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Play", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
           "sizeDelta": [100, 60]}, {"type": "UiImage"}, {"type": "Button"}]},
        {"name": "Clicker", "active": false, "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
           "sizeDelta": [0, 0]}, {"type": "UiImage"}, {"type": "PointerProbe"}]}]}]})"));
    Object& play = *Find("Canvas/Play");
    int clicks = 0;
    play.GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    EXPECT_TRUE(ClickButton(play));
    EXPECT_EQ(clicks, 0) << "delivered in the next frame";
    Frames(1);
    EXPECT_EQ(clicks, 1);

    // The probe fills the canvas and comes after the button among its siblings, so it now lies on
    // top and takes the pointer.
    Find("Canvas/Clicker")->SetActive(true);
    EXPECT_FALSE(ClickButton(play));
    EXPECT_TRUE(Logged("click Canvas/Play: it is covered by Canvas/Clicker"));
    // The tap is still sent although ClickButton returned false. It reaches the covering object,
    // as the probe events below show.
    Frames(1);
    EXPECT_EQ(clicks, 1);
    const std::string tap = "#" + std::to_string(kClickButtonPointerId);
    EXPECT_EQ(PointerEvents(), (Calls{"Clicker:Down" + tap, "Clicker:Up" + tap, "Clicker:Click" + tap}));

    Find("Canvas/Clicker")->SetActive(false);
    // The cover was hidden first, so that the refusal has this one cause.
    play.GetComponent<Button>()->interactable = false;
    EXPECT_FALSE(ClickButton(play));
    EXPECT_TRUE(Logged("click Canvas/Play: the button is not interactable"));
    Find("EventSystem")->SetActive(false);
    // The object passed has no button, yet the message is about the event system, so that check
    // comes first.
    EXPECT_FALSE(ClickButton(*Find("EventSystem")));
    EXPECT_TRUE(Logged("click EventSystem: the scene has no event system"));
    // Gives a refused click the chance to arrive late. The count must not move.
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AWindowClosedByItsOwnButtonLetsTheNextTapThrough) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "Map", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "UiImage"}, {"type": "PointerProbe"}]}]},
      {"name": "Ad", "components": [{"type": "Canvas", "sortingOrder": 100}], "children": [
        {"name": "Close", "components": [{"type": "RectTransform"}, {"type": "UiImage"}, {"type": "Button"}]}]}]})"));
    Object* ad = Find("Ad");
    // The pointer is captured by value, since the listener runs after the statement that adds it.
    Find("Ad/Close")->GetComponent<Button>()->onClick.AddListener([this, ad] {
        ad->SetActive(false);
        // The window is destroyed while the click of its own button is still running, so the event
        // must cope with its owner going away during the call.
        world->Destroy(ad);
    });
    Tap(1, {640, 360});
    // By the time Tap returns, the destroyed window can no longer be found.
    EXPECT_EQ(Find("Ad"), nullptr);
    EXPECT_TRUE(PointerEvents().empty()) << "the map below got nothing from the closing tap";
    // Uses the same pointer id and place again, so a press still tied to the destroyed button
    // would show up as missing events on the map.
    Tap(1, {640, 360});
    EXPECT_EQ(PointerEvents(), (Calls{"Map:Down#1", "Map:Up#1", "Map:Click#1"}));
}

}  // namespace
}  // namespace quentest
