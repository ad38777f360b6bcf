// Scene and template loading, field codecs, references, errors and instantiation.
#include "tests/common/SceneFixture.h"
#include "tests/engine/core/Probes.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;

class SceneLoadTest : public SceneFixture {
protected:
    // The asset root is static, so TearDown sets it again for the tests that follow.
    void SetUp() override { Assets::SetRoot(QUEN_TEST_ASSETS); }
    void TearDown() override { Assets::SetRoot(QUEN_ASSETS_DIR_FOR_TESTS); }
};

// H stands before Later in the scene, so its references name objects that do not exist yet when H
// is read. They can only be resolved once the whole tree has been built.
TEST_F(SceneLoadTest, ReadsEveryFieldKindAndResolvesReferencesAfterBuilding) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "H", "layer": 3, "tag": "Player", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
       "components": [{"type": "Holder", "number": 4, "speed": 2.5, "flag": true, "text": "hi", "point": [1, 2, 3],
         "tint": "#ff8000", "kind": "Rabbit", "list": [1, 2], "record": {"count": 2, "text": "x"},
         "records": [{"count": 1}, {"count": 5}], "target": {"ref": "Later/Kid"}, "probe": {"ref": "Later", "component": "Probe"},
         "points": [{"ref": "Later"}, null]}]},
      {"name": "Later", "components": [{"type": "Probe"}], "children": [{"name": "Kid"}]}
    ]})"));
    auto* h = Find("H")->GetComponent<Holder>();
    EXPECT_EQ(h->number, 4);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->text, "hi");
    EXPECT_EQ(h->kind, Kind::Rabbit);
    // The green byte of #ff8000 is 0x80, which is 128 of 255, or about 0.502.
    EXPECT_FLOAT_EQ(h->tint.g, 128.0f / 255.0f);
    EXPECT_EQ(h->records[1].count, 5);
    EXPECT_EQ(h->record.text, "x");
    EXPECT_EQ(h->target.get(), Find("Later/Kid"));
    EXPECT_EQ(h->probe.get(), Find("Later")->GetComponent<Probe>());
    EXPECT_EQ(h->points[0].get(), &Find("Later")->transform());
    // A null entry gives an empty handle but keeps its place in the list, so the indices still
    // match the JSON.
    EXPECT_FALSE(h->points[1]);
    EXPECT_EQ(Find("H")->layer, 3);
    EXPECT_NEAR(Find("H")->transform().eulerAngles().y, 90, 1e-3);
    // Writing the fields turns handles back into paths, the same form the loader reads.
    const Json dumped = WriteFields(*h->type(), static_cast<Component*>(h));
    EXPECT_EQ(dumped["target"]["ref"], "Later/Kid");
    EXPECT_EQ(dumped["records"][1]["count"], 5);
}

TEST_F(SceneLoadTest, ErrorsNameFileObjectPathAndTheUnknownName) {
    // Each scene has one mistake, and the expected text is searched for within the last log line.
    // The path runs from file to object to component and field, with list places counted from 0,
    // as in Holder.list[1]. A question mark stands for an object without a usable name. The limits
    // are those of the field: -3000000000 is below the 32-bit minimum, and 1e300 is beyond what a
    // float holds.
    struct Case {
        const char* scene;
        const char* expected;
    } cases[] = {
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         "test.json: A/B: unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "nope": 1}]}]})",
         "test.json: A: Holder: unknown field \"nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": {"ref": "Ghost"}}]}]})",
         "test.json: A: Holder.target: reference \"Ghost\" not found"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "probe": {"ref": "A"}}]}]})",
         "A: Holder.probe: \"A\" has no component"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "number": "x"}]}]})",
         "A: Holder.number: expected a number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "kind": "Wolf"}]}]})",
         "A: Holder.kind: unknown value \"Wolf\""},
        {R"({"objects": [{"name": "A", "layer": "nolayer"}]})", "A: layer: unknown layer"},
        {R"({"objects": [{"name": "A", "bogus": 1}]})", "A: unknown key \"bogus\""},
        {R"({"things": []})", "expected {\"objects\""},
        {R"({"objects": [{"template": "Missing", "name": "M"}]})",
         "templates/Missing.json: cannot open file"},
        // Values of the wrong JSON type, which once escaped the loader as exceptions.
        {R"({"objects": [{"template": "Critter", "overrides": {"": {"Foo": [1]}}}]})",
         "test.json: ?: overrides: \"\".Foo: expected an object of fields"},
        {R"({"objects": [{"x": 1, "name": {}}]})", "test.json: ?: unknown key \"x\""},
        {R"({"objects": [{"template": "Critter", "name": 5}]})", "test.json: ?: name: expected a string"},
        {R"({"objects": [{"template": "Critter", "children": 5}]})",
         "test.json: ?: children: expected an array"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe"}, 7]}]})",
         "A: components: each needs"},
        // Numbers a field cannot hold are refused, never wrapped.
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "number": 1e30}]}]})",
         "test.json: A: Holder.number: the number 1e+30 is out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "number": 18446744073709551615}]}]})",
         "A: Holder.number: the number 18446744073709551615 is out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "list": [1, -3000000000]}]}]})",
         "A: Holder.list[1]: the number -3000000000 is out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "point": [0, 1e300, 0]}]}]})",
         "A: Holder.point: the number 1e+300 is out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "kind": 7}]}]})",
         "A: Holder.kind: no enumeration value 7"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "kind": 1.5}]}]})",
         "A: Holder.kind: expected an enumeration value"},
    };
    for (const Case& c : cases) {
        // Emptying the log makes sure that the last line checked below comes from this scene and
        // not from the one before.
        Log::Clear();
        EXPECT_FALSE(world->LoadSceneFromJson("test", "test.json", Json::parse(c.scene))) << c.scene;
        // This is an ASSERT because calling back() on an empty list is undefined.
        ASSERT_FALSE(Log::Lines().empty());
        EXPECT_NE(Log::Lines().back().text.find(c.expected), std::string::npos)
            << Log::Lines().back().text << "\n  wanted: " << c.expected;
        // A failed load leaves nothing behind, even when the mistake sits in a child or in a later
        // component.
        EXPECT_EQ(world->ObjectCount(), 0u) << "half-loaded: " << c.scene;
    }
}

TEST_F(SceneLoadTest, DeeplyNestedChildrenAreRefusedNotRecursedInto) {
    // Built as text: copying a JSON value this deep would itself recurse.
    std::string text = R"({"objects": [)";
    // Each round opens an object and its children array, 20000 levels deep. The next loop closes
    // them in reverse, array before object, and the last line closes the outer list.
    for (int i = 0; i < 20000; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < 20000; ++i) text += "]}";
    text += "]}";
    // The parsed value is passed on directly as a temporary, without a named copy.
    EXPECT_FALSE(world->LoadSceneFromJson("deep", "deep.json", Json::parse(text)));
    EXPECT_NE(Log::Lines().back().text.find("deep.json: N/N/N"), std::string::npos)
        << Log::Lines().back().text;
    // The loader has to stop at its limit of 64 levels and report it. Going down all 20000 could
    // exhaust the call stack.
    EXPECT_NE(Log::Lines().back().text.find("nest deeper than 64 levels"), std::string::npos);
    EXPECT_EQ(world->ObjectCount(), 0u);
}

// A call through reflection reports a refusal by returning false and filling the error text, so
// the caller can add its own context.
TEST_F(SceneLoadTest, MethodsWithoutAParameterRefuseAnArgument) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}]})"));
    const MethodInfo* ping = TypeRegistry::Get().Find("Probe")->FindMethod("Ping");
    std::string error;
    // An untyped pointer loses its class, and a base may lie at another address than the derived
    // object. The cast to Component* fixes which address is handed over, as in the WriteFields
    // call above.
    void* probe = static_cast<Component*>(Find("P")->GetComponent<Probe>());
    EXPECT_FALSE(ping->call(probe, Json(3), error));
    EXPECT_EQ(error, "Ping takes no argument, got 3");
    // A null Json value stands for no argument, so this call is accepted.
    EXPECT_TRUE(ping->call(probe, Json(), error));
}

// The new scene fails on a name that is not a string. The running scene may be replaced only after
// the new one has loaded without errors, so Keep is still there.
TEST_F(SceneLoadTest, BrokenSceneKeepsTheRunningOne) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Keep"}]})"));
    EXPECT_FALSE(world->LoadSceneFromJson("bad", "bad.json", Json::parse(R"({"objects": [{"name": 1}]})")));
    EXPECT_NE(world->Find("Keep"), nullptr);
}

TEST_F(SceneLoadTest, TemplateInstancesTakeOverridesAndResolveInsideTheTemplate) {
    // The last log line is printed on failure, since it names the file and the place of the
    // mistake.
    ASSERT_TRUE(world->LoadSceneNow("meadow")) << Log::Lines().back().text;
    Object* rat = Find("Rat");
    ASSERT_NE(rat, nullptr);
    EXPECT_EQ(rat->tag, "Animal");
    EXPECT_FLOAT_EQ(rat->transform().position().x, 5);
    auto* holder = rat->GetComponent<Holder>();
    EXPECT_EQ(holder->number, 3);
    // References within the template must lead into this instance's own tree, here to Rat/Head and
    // to the Probe on Rat itself. The second entry of points leads out of the template to World,
    // an object of the scene.
    EXPECT_EQ(holder->target.get(), Find("Rat/Head"));
    EXPECT_EQ(holder->probe.get(), rat->GetComponent<Probe>());
    EXPECT_EQ(holder->points[1].get(), &Find("World")->transform());
    EXPECT_FALSE(Find("Rat/Head")->activeSelf());
}

TEST_F(SceneLoadTest, InstantiatedTemplateIsADeepCopyWithHandlesPointingIntoTheCopy) {
    // The scene is loaded first because the template also refers to World, which both instances
    // share.
    ASSERT_TRUE(world->LoadSceneNow("meadow"));
    Object* a = world->InstantiateTemplate("Critter", {1, 0, 0}, EulerToQuat({0, 90, 0}));
    // The quaternion is the identity, written with w first.
    Object* b = world->InstantiateTemplate("Critter", {2, 0, 0}, Quaternion(1, 0, 0, 0));
    // Both pointers are checked before use, since a template that cannot be loaded gives null, as
    // the last call of this test shows.
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    auto* ha = a->GetComponent<Holder>();
    // Find on a transform searches below that transform, so this is the Head of a and not that of
    // b. A handle copied without being redirected would point elsewhere.
    EXPECT_EQ(ha->target.get(), &a->transform().Find("Head")->object());
    EXPECT_EQ(ha->probe.get(), a->GetComponent<Probe>());
    EXPECT_EQ(ha->points[1].get(), &Find("World")->transform());
    // A yaw leaves heights alone and the instance stands at y = 0, so Head keeps its height of 1
    // in the world.
    EXPECT_NEAR(a->transform().Find("Head")->position().y, 1, 1e-5);
    EXPECT_NEAR(a->transform().eulerAngles().y, 90, 1e-3);
    // The name of an unknown template gives null and a log line, and the world goes on.
    EXPECT_EQ(world->InstantiateTemplate("NoSuch", {}, {}), nullptr);
    EXPECT_TRUE(Logged("Template \"NoSuch\" could not be loaded"));
}

TEST_F(SceneLoadTest, UnreadableSceneFileIsOneErrorLine) {
    // The log must be empty here, because both the count of one and the line at index 0 are read
    // as coming from this load.
    Log::Clear();
    EXPECT_FALSE(world->LoadSceneNow("absent"));
    ASSERT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_NE(Log::Lines()[0].text.find("scenes/absent.json"), std::string::npos);
}

}  // namespace
}  // namespace quentest
