// Pointer routing: hit testing in drawing order, drags, several pointers, clicks and the event system.
#include "tests/engine/ui/UiFixture.h"
#include "tests/engine/ui/UiProbes.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <functional>

namespace quentest {
namespace {

using namespace engine;
using Events = std::vector<std::string>;

// Left: a joystick with a knob image on top of it; right: a control that records events.
constexpr const char* kControls = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Stick", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "sizeDelta": [400, 400]}, {"type": "UiImage"}, {"type": "PointerProbe"}],
     "children": [{"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "UiImage"}]}]},
    {"name": "Fire", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
       "sizeDelta": [200, 200]}, {"type": "UiImage"}, {"type": "PointerProbe"}]}
  ]}]})";

// Feeds pointer input to small scenes and checks which object is hit and which control receives
// the events. Injected input takes effect when Frames() runs, so a test queues pointer steps, runs
// a frame and then compares the log from PointerEvents(), whose entries read object, event and
// pointer id. HitPath() asks for the topmost target directly and needs neither a frame nor an
// event system. Tests that loop over cases build a new world for each one, so changes made by one
// case do not reach the next.
class EventSystemTest : public UiFixture {};

// Back fills the screen, Front covers (490, 210) to (790, 510), and Over covers (640, 310) to
// (740, 410) on the higher canvas. The point (640, 360) is in all three, on Over's left edge,
// which counts as inside; (100, 100) is only in Back.
TEST_F(EventSystemTest, HitTestingFollowsDrawingOrderAndSkipsHiddenTargets) {
    const struct {
        const char* what;
        // Applied to the freshly loaded scene just before the hit tests, with no frame in between,
        // so a change must count at once.
        std::function<void(World&)> change;
        const char* hit;
    } cases[] = {
        {"top canvas wins", [](World&) {}, "Top/Over"},
        {"lower sorting order goes below",
         [](World& w) { w.FindPath("Top")->GetComponent<Canvas>()->sortingOrder = -1; }, "Base/Front"},
        {"disabled canvas", [](World& w) { w.FindPath("Top")->GetComponent<Canvas>()->SetEnabled(false); },
         "Base/Front"},
        {"inactive object", [](World& w) { w.FindPath("Top/Over")->SetActive(false); }, "Base/Front"},
        {"not a raycast target",
         [](World& w) { w.FindPath("Top/Over")->GetComponent<UiImage>()->raycastTarget = false; },
         "Base/Front"},
        {"disabled image",
         [](World& w) { w.FindPath("Top/Over")->GetComponent<UiImage>()->SetEnabled(false); }, "Base/Front"},
        {"later sibling draws on top",
         [](World& w) {
             // Top has to go first, or Over would still be hit and the order of the two siblings
             // would not show.
             w.FindPath("Top")->SetActive(false);
             w.FindPath("Base/Front")->transform().SetSiblingIndex(0);
         },
         "Base/Back"},
        {"transparent still catches",
         [](World& w) { w.FindPath("Top/Over")->GetComponent<UiImage>()->color.a = 0; }, "Top/Over"},
    };
    for (const auto& c : cases) {
        // The old world is destroyed before the new one is built. With the assignment alone,
        // make_unique would construct the second world while the first was still alive.
        world.reset();
        world = std::make_unique<World>();
        ASSERT_TRUE(Load(R"({"objects": [
          {"name": "Base", "components": [{"type": "Canvas"}], "children": [
            {"name": "Back", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
               {"type": "UiImage"}]},
            {"name": "Front", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "UiImage"}]}]},
          {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [
            {"name": "Over", "components": [{"type": "RectTransform", "anchoredPosition": [50, 0]}, {"type": "UiImage"}]}]}]})"));
        c.change(*world);
        EXPECT_EQ(HitPath({640, 360}), c.hit) << c.what;
        // The second point checks that a change to the top canvas or to Front leaves the rest of
        // the screen as it was.
        EXPECT_EQ(HitPath({100, 100}), "Base/Back") << c.what;
    }
    // Uses the world left by the last case, which changed only Over's alpha. Over does not reach
    // (100, 100), so with Base inactive nothing is left there.
    Find("Base")->SetActive(false);
    EXPECT_EQ(HitPath({100, 100}), "");
}

// The press at (200, 200) is on the knob in the middle of the stick, and the release at (1200,
// 100) is on Fire. Fire must log nothing, and the stick gets no Click because the pointer was
// dragged away and lifted elsewhere.
TEST_F(EventSystemTest, DragStaysWithTheControlThatGotTheDownAndTheUpGoesThere) {
    ASSERT_TRUE(Load(kControls));
    // The knob has no handler: its parent, the stick, takes the events.
    Input::InjectPointerDown(1, 200, 200);
    Frames(1);
    Input::InjectPointerMove(1, 700, 250);
    Frames(1);
    Input::InjectPointerMove(1, 1200, 100);
    // The move and the up wait in the same frame and are handled in the order they were injected,
    // so the last Drag comes before Up and EndDrag.
    Input::InjectPointerUp(1, 1200, 100);
    Frames(1);
    EXPECT_EQ(PointerEvents(), (Events{"Stick:Down#1", "Stick:BeginDrag#1", "Stick:Drag#1", "Stick:Drag#1",
                                       "Stick:Up#1", "Stick:EndDrag#1"}));
    const PointerEventData& last = Find("Canvas/Stick")->GetComponent<PointerProbe>()->last;
    EXPECT_EQ(last.pressPosition, Vector2(200, 200));
    EXPECT_EQ(last.position, Vector2(1200, 100));
    // The object under the pointer is tracked apart from the control that owns the drag: the
    // raycast names Fire although the stick receives the event. The press position still holds the
    // starting point.
    EXPECT_EQ(last.pointerCurrentRaycast.get(), Find("Canvas/Fire"));
    EXPECT_EQ(Ui().pointer(1), nullptr) << "the pointer's record is dropped when it is lifted";
}

// Pointer 3 goes down before pointer 0, and the log keeps that order instead of sorting by id.
// Pointer 0 is released where it went down and so clicks, while pointer 3 is still dragging when
// the test ends.
TEST_F(EventSystemTest, TwoPointersOnTwoControlsEachReachTheirOwn) {
    ASSERT_TRUE(Load(kControls));
    Input::InjectPointerDown(3, 150, 150);
    Input::InjectPointerDown(0, 1150, 50);
    Frames(1);
    Input::InjectPointerMove(3, 180, 120);
    Input::InjectPointerUp(0, 1150, 50);
    Frames(1);
    EXPECT_EQ(PointerEvents(), (Events{"Stick:Down#3", "Fire:Down#0", "Stick:BeginDrag#3", "Stick:Drag#3",
                                       "Fire:Up#0", "Fire:Click#0"}));
    // From (150, 150) to (180, 120) is 30 to the right and 30 down, and down is negative because y
    // grows upwards.
    EXPECT_EQ(Find("Canvas/Stick")->GetComponent<PointerProbe>()->last.delta, Vector2(30, -30));
    ASSERT_NE(Ui().pointer(3), nullptr);
    EXPECT_TRUE(Ui().pointer(3)->dragging);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(3));
    // Id 0 is the mouse, which still has a position after its button is released. Pointer 1 in the
    // drag test loses its record on the up.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0)) << "the mouse keeps its place when up";
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(8)) << "an unknown touch";
}

// Buttons A and B side by side; C inside a drag area that records its events.
constexpr const char* kButtons = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [0, 0]}], "children": [
    {"name": "A", "components": [{"type": "RectTransform", "anchoredPosition": [-200, 0]}, {"type": "UiImage"}, {"type": "Button"}]},
    {"name": "B", "components": [{"type": "RectTransform", "anchoredPosition": [200, 0]}, {"type": "UiImage"}, {"type": "Button"}]},
    {"name": "Area", "components": [{"type": "RectTransform", "anchoredPosition": [0, -250], "sizeDelta": [600, 200]},
       {"type": "UiImage"}, {"type": "PointerProbe"}],
     "children": [{"name": "C", "components": [{"type": "RectTransform"}, {"type": "UiImage"}, {"type": "Button"}]}]}
  ]}]})";

TEST_F(EventSystemTest, AClickNeedsDownAndUpOnTheSameInteractableButton) {
    // A reference resolution of 0 x 0 gives a canvas scale of 1, so offsets are pixels from the
    // centre (640, 360): A is 200 to the left, B 200 to the right, and C sits in the middle of
    // Area at 360 - 250 = 110. The last point is above all of them.
    const Vector2 a{440, 360}, b{840, 360}, c{640, 110}, nowhere{640, 700};
    struct Step {
        PointerPhase phase;
        Vector2 at;
        // Runs before this step's pointer event is queued, so a button can be locked or
        // deactivated between down and up. An empty function means no change.
        std::function<void(World&)> before;
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
        Events clicks;
        // What the probe on Area must log. A tap on C leaves it empty, since the button takes the
        // press. A 30 pixel move from C starts a drag that Area receives, which costs C its click;
        // the up, back at C, brings a second Drag before EndDrag. A has no drag handler above it,
        // so wandering off and back still clicks.
        Events areaEvents;
    } cases[] = {
        {"tap on A", {{PointerPhase::Down, a, {}}, {PointerPhase::Up, a, {}}}, {"A"}, {}},
        {"down on A, up on B", {{PointerPhase::Down, a, {}}, {PointerPhase::Up, b, {}}}, {}, {}},
        {"down on nothing, up on A", {{PointerPhase::Down, nowhere, {}}, {PointerPhase::Up, a, {}}}, {}, {}},
        {"wander off A and back",
         {{PointerPhase::Down, a, {}}, {PointerPhase::Move, nowhere, {}}, {PointerPhase::Up, a, {}}},
         {"A"},
         {}},
        {"A not interactable",
         {{PointerPhase::Down, a,
           [](World& w) { w.FindPath("Canvas/A")->GetComponent<Button>()->interactable = false; }},
          {PointerPhase::Up, a, {}}},
         {},
         {}},
        {"A locked while held",
         {{PointerPhase::Down, a, {}},
          {PointerPhase::Up, a,
           [](World& w) { w.FindPath("Canvas/A")->GetComponent<Button>()->interactable = false; }}},
         {},
         {}},
        {"A deactivated while held",
         {{PointerPhase::Down, a, {}},
          {PointerPhase::Up, a, [](World& w) { w.FindPath("Canvas/A")->SetActive(false); }}},
         {},
         {}},
        {"tap on C inside the drag area",
         {{PointerPhase::Down, c, {}}, {PointerPhase::Up, c, {}}},
         {"C"},
         {}},
        {"drag from C moves the area instead",
         {{PointerPhase::Down, c, {}},
          {PointerPhase::Move, c + Vector2(30, 0), {}},
          {PointerPhase::Up, c, {}}},
         {},
         {"Area:BeginDrag#1", "Area:Drag#1", "Area:Drag#1", "Area:EndDrag#1"}},
    };
    for (const auto& kase : cases) {
        world.reset();
        world = std::make_unique<World>();
        // The comparison at the end of the case is exact, so the log has to start empty.
        PointerEvents().clear();
        ASSERT_TRUE(Load(kButtons));
        Events clicks;
        for (const char* name : {"A", "B", "Area/C"}) {
            // The name is captured by value because the loop variable ends with its iteration; it
            // points to a string literal, which stays valid. The click list is captured by
            // reference and must outlive the frames run below.
            Find(std::string("Canvas/") + name)->GetComponent<Button>()->onClick.AddListener([&clicks, name] {
                // Keeps the part after the last slash: "Area/C" gives "C". For "A" rfind returns
                // npos, and adding 1 wraps it to 0, so the whole name is kept.
                clicks.push_back(std::string(name).substr(std::string(name).rfind('/') + 1));
            });
        }
        for (const Step& step : kase.steps) {
            if (step.before) step.before(*world);
            InputSystem::Get().QueuePointer(step.phase, 1, step.at);
            // One frame for each step, so a down has been handled before the next step changes the
            // scene.
            Frames(1);
        }
        EXPECT_EQ(clicks, kase.clicks) << kase.what;
        EXPECT_EQ(PointerEvents(), kase.areaEvents) << kase.what;
    }
}

TEST_F(EventSystemTest, WithoutAnEventSystemTheUiGetsNoPointerEvents) {
    ASSERT_TRUE(Load(kControls));
    // Deactivating the object is enough to clear EventSystem::current(); the component itself is
    // not touched.
    Find("EventSystem")->SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    Tap(1, {1200, 100});
    EXPECT_TRUE(PointerEvents().empty());
    EXPECT_EQ(HitPath({1200, 100}), "Canvas/Fire") << "hit testing itself still works";

    Find("EventSystem")->SetActive(true);
    EXPECT_EQ(EventSystem::current(), Find("EventSystem")->GetComponent<EventSystem>());
    Tap(1, {1200, 100});
    // Only the second tap is logged. The first was made while no event system was active and is
    // not delivered later.
    EXPECT_EQ(PointerEvents(), (Events{"Fire:Down#1", "Fire:Up#1", "Fire:Click#1"}));
}

}  // namespace
}  // namespace quentest
