// Renderer3D: what lands in the framebuffer and what the frame counts.
#include "GlTestContext.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace engine::test {
namespace {

// Draws small scenes of boxes and sheets through Renderer3D and compares single pixels, or the
// frame's counts, with values worked out by hand. A test starts from PlainEnvironment, changes
// only what it is about, fills a DrawList with meshes and model matrices, and has Draw render it
// at the fixed view size and read the picture back. The lighting is simple enough for the expected
// colour to be one multiplication, done by LitBox, or a chain of glm::mix calls for fog and
// blending. The camera looks along +z until a test turns it.
constexpr glm::vec4 kBoxColour{0.8f, 0.4f, 0.2f, 1.0f};
constexpr glm::vec3 kSky{0.1f, 0.3f, 0.6f};

// The box is 2 units wide and centred on its origin, so its faces lie 1 unit out: placed at z = 6,
// it shows the camera a near face at z = 5. The fog tests rely on this when they place a face at
// an exact distance.
Mesh MakeBox(const glm::vec4& colour = kBoxColour) {
    MeshBuilder builder;
    builder.AddBox(glm::mat4(1.0f), glm::vec3(2.0f), colour);
    return Mesh(builder.Data());
}

glm::mat4 At(const glm::vec3& position) {
    return glm::translate(glm::mat4(1.0f), position);
}

// Angles are in degrees. The pitch acts first, about x, and the heading then turns the result
// about the upright y axis, so a heading never tilts the horizon. A positive pitch takes +z
// towards -y, nose down, which is why views of the sky pass negative pitches.
glm::quat Euler(float pitch, float heading) {
    return glm::angleAxis(glm::radians(heading), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
}

// A plain sky, no fog, and the sun shining straight along the camera's view (+z) so the box's near
// face is fully lit: lit colour = colour * (ambient + intensity).
SceneEnvironment PlainEnvironment() {
    SceneEnvironment environment;
    environment.sky.top = kSky;
    environment.sky.horizon = kSky;
    environment.fog.enabled = false;
    environment.light.direction = {0.0f, 0.0f, 1.0f};
    environment.light.colour = glm::vec3(1.0f);
    environment.light.intensity = 0.7f;
    environment.light.ambient = glm::vec3(0.2f);
    return environment;
}

// lightFraction is the cosine between the face's normal and the direction to the light. At 1 the
// factor is 0.2 + 0.7 = 0.9, which turns the box colour into (0.72, 0.36, 0.18). The two constants
// must match the ambient and intensity set in PlainEnvironment.
glm::ivec4 LitBox(float lightFraction = 1.0f) {
    return ToBytes(glm::vec4(glm::vec3(kBoxColour) * (0.2f + 0.7f * lightFraction), 1.0f));
}

class Renderer3DTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the renderer would be created even though the base setup had failed.
        if (HasFatalFailure()) return;
        auto created = Renderer3D::Create();
        ASSERT_TRUE(created) << created.Error();
        renderer = std::move(created).Value();
    }

    // Stats() describes the latest frame, so a test that wants both the picture and the counts can
    // call Draw first and read the counts afterwards.
    Image Draw(const Camera& camera, const SceneEnvironment& environment, const DrawList& list) {
        renderer->Render(camera, environment, list, kViewWidth, kViewHeight);
        return Capture();
    }

    std::unique_ptr<Renderer3D> renderer;
};

TEST_F(Renderer3DTest, BoxAheadShowsItsLitColourWithSkyInTheCorners) {
    const Mesh box = MakeBox();
    DrawList list;
    list.Add(box, At({0.0f, 0.0f, 6.0f}));
    const Image image = Draw(Camera{}, PlainEnvironment(), list);

    const glm::u8vec4 centre = image.At(kViewWidth / 2, kViewHeight / 2);
    EXPECT_TRUE(Near(centre, LitBox())) << Describe(centre);
    // All four corners are sampled, so a picture shifted or stretched to one side would put the
    // box or an unpainted area over at least one of them.
    for (const glm::ivec2 corner :
         {glm::ivec2(0, 0), glm::ivec2(kViewWidth - 1, 0), glm::ivec2(0, kViewHeight - 1),
          glm::ivec2(kViewWidth - 1, kViewHeight - 1)}) {
        const glm::u8vec4 pixel = image.At(corner.x, corner.y);
        EXPECT_TRUE(Near(pixel, ToBytes(glm::vec4(kSky, 1.0f))))
            << "corner " << corner.x << "," << corner.y << " " << Describe(pixel);
    }
}

TEST_F(Renderer3DTest, CameraTurnsByHeadingAndPitchesNoseDown) {
    struct Case {
        const char* name;
        float pitch;
        float heading;
        glm::vec3 boxPosition;
    };
    // Each box lies only in the direction its case should look, so a wrong sign or swapped axes
    // would leave bare sky at the centre pixel.
    const Case cases[] = {
        {"heading 90 looks along +x", 0.0f, 90.0f, {6.0f, 0.0f, 0.0f}},
        {"heading -90 looks along -x", 0.0f, -90.0f, {-6.0f, 0.0f, 0.0f}},
        {"pitch 90 looks down", 90.0f, 0.0f, {0.0f, -6.0f, 0.0f}},
    };
    const Mesh box = MakeBox();
    for (const Case& c : cases) {
        Camera camera;
        camera.rotation = Euler(c.pitch, c.heading);
        DrawList list;
        list.Add(box, At(c.boxPosition));
        SceneEnvironment environment = PlainEnvironment();
        // Light along the view again, so the facing side is fully lit.
        environment.light.direction = camera.Forward();
        const glm::u8vec4 centre = Draw(camera, environment, list).At(kViewWidth / 2, kViewHeight / 2);
        EXPECT_TRUE(Near(centre, LitBox())) << c.name << ": " << Describe(centre);
    }
}

TEST_F(Renderer3DTest, SkyBlendsFromHorizonUpToTop) {
    SceneEnvironment environment = PlainEnvironment();
    // Blue is 1 in both sky colours and must stay 255 at every blend, while red runs from 1 at the
    // horizon to 0 at the top. Red alone therefore measures how far the blend has gone.
    environment.sky.top = {0.0f, 0.0f, 1.0f};
    environment.sky.horizon = {1.0f, 1.0f, 1.0f};
    environment.sky.curve = 1.0f;
    Camera camera;
    // Nose up by 40 degrees: the top row sees about 70 degrees up, the bottom row about 10.
    camera.rotation = Euler(-40.0f, 0.0f);
    const Image image = Draw(camera, environment, DrawList{});

    const glm::u8vec4 top = image.At(kViewWidth / 2, 0);
    const glm::u8vec4 bottom = image.At(kViewWidth / 2, kViewHeight - 1);
    EXPECT_EQ(top.b, 255);
    EXPECT_EQ(bottom.b, 255);
    EXPECT_LT(top.r, 100) << "high sky should be mostly the top colour: " << Describe(top);
    EXPECT_GT(bottom.r, 200) << "low sky should be mostly the horizon colour: " << Describe(bottom);

    // Nose down by 40 degrees puts even the top row about 10 degrees below the horizon. Down there
    // the sky must hold the horizon colour, white, rather than carry the blend on past its end.
    camera.rotation = Euler(40.0f, 0.0f);
    const glm::u8vec4 belowHorizon =
        Draw(camera, environment, DrawList{}).At(kViewWidth / 2, kViewHeight - 1);
    EXPECT_TRUE(Near(belowHorizon, glm::ivec4(255))) << Describe(belowHorizon);
}

TEST_F(Renderer3DTest, FogFadesDistantFacesIntoTheFogColour) {
    struct Case {
        float distance;
        float fogFraction;
    };
    // Distances of the box's near face; the box grows with distance so that it fills the centre.
    const Case cases[] = {{8.0f, 0.0f}, {30.0f, 0.5f}, {60.0f, 1.0f}};
    const Mesh box = MakeBox();
    SceneEnvironment environment = PlainEnvironment();
    // The fog starts at 10 and is full at 50, so a face at 30 gets (30 - 10) / 40 = 0.5 of the fog
    // colour. The cases at 8 and 60 lie outside the range and check that the fraction is clamped
    // to 0 and 1.
    environment.fog = {true, glm::vec3(1.0f, 1.0f, 1.0f), 10.0f, 50.0f};
    for (const Case& c : cases) {
        DrawList list;
        // The half width grows to distance / 6, so the box covers the same angle at each distance.
        // Its centre goes one half width beyond the wanted distance, which leaves the near face
        // exactly on it: for 30 the scale is 5 and the centre is at 35.
        const float scale = c.distance / 6.0f;
        list.Add(box, At({0.0f, 0.0f, c.distance + scale}) * glm::scale(glm::mat4(1.0f), glm::vec3(scale)));
        const glm::u8vec4 centre = Draw(Camera{}, environment, list).At(kViewWidth / 2, kViewHeight / 2);
        const glm::vec3 lit = glm::vec3(kBoxColour) * 0.9f;
        const glm::ivec4 expected = ToBytes(glm::vec4(glm::mix(lit, glm::vec3(1.0f), c.fogFraction), 1.0f));
        EXPECT_TRUE(Near(centre, expected, 4)) << "distance " << c.distance << ": " << Describe(centre);
    }
}

TEST_F(Renderer3DTest, FogThinsAsTheCameraClimbsButStillHidesTheEndDistance) {
    struct Case {
        float height;
        float distance;
        float fogFraction;
    };
    // Fog from 10 to 50 that doubles its distances 100 units above the base height of 20.
    const Case cases[] = {{0.0f, 30.0f, 0.5f}, {120.0f, 30.0f, 0.125f}, {120.0f, 60.0f, 1.0f}};
    const Mesh box = MakeBox();
    SceneEnvironment environment = PlainEnvironment();
    // At height 120 the camera is 100 above the base, so the range becomes 20 to 100 and a face at
    // 30 gets 10 / 80 = 0.125. A face at 60 would get only 0.5 from that range, but it lies beyond
    // the original end of 50 and must still be hidden completely. At height 0, below the base,
    // nothing is thinned.
    environment.fog = {true, glm::vec3(1.0f), 10.0f, 50.0f, false, 20.0f, 100.0f};
    for (const Case& c : cases) {
        Camera camera;
        camera.position = {0.0f, c.height, 0.0f};
        DrawList list;
        const float scale = c.distance / 6.0f;
        list.Add(box,
                 At({0.0f, c.height, c.distance + scale}) * glm::scale(glm::mat4(1.0f), glm::vec3(scale)));
        const glm::u8vec4 centre = Draw(camera, environment, list).At(kViewWidth / 2, kViewHeight / 2);
        const glm::vec3 lit = glm::vec3(kBoxColour) * 0.9f;
        const glm::ivec4 expected = ToBytes(glm::vec4(glm::mix(lit, glm::vec3(1.0f), c.fogFraction), 1.0f));
        EXPECT_TRUE(Near(centre, expected, 4))
            << c.height << " up, " << c.distance << " away: " << Describe(centre);
    }
}

TEST_F(Renderer3DTest, TheSunShinesWhereItIsAndCloudsCoverTheSkyOverhead) {
    SceneEnvironment environment = PlainEnvironment();
    environment.sky.towardSun = glm::normalize(glm::vec3(0.0f, 0.5f, 1.0f));
    environment.sky.sunColour = glm::vec3(1.0f, 1.0f, 0.0f);
    environment.sky.sunDiscCosine = std::cos(glm::radians(3.0f));
    Camera camera;
    // The sun's direction rises 0.5 for every 1 forward, about 26.6 degrees, so raising the nose
    // by atan(0.5) brings the disc to the centre pixel.
    camera.rotation = Euler(-glm::degrees(std::atan(0.5f)), 0.0f);
    const Image sunny = Draw(camera, environment, DrawList{});
    const glm::u8vec4 sun = sunny.At(kViewWidth / 2, kViewHeight / 2);
    EXPECT_GT(sun.r, 240) << Describe(sun);
    EXPECT_LT(sunny.At(2, kViewHeight - 2).r, 100) << "the glow fades away from the sun";

    environment.sky.cloudCover = 1.0f;
    environment.sky.cloudColour = glm::vec3(1.0f, 0.0f, 1.0f);
    environment.sky.cloudOffset = {3.3f, 7.1f};
    // Pitched up by 90 degrees, the camera looks along +y. The heading of 180 then only spins the
    // picture about that axis, so the centre pixel is still straight overhead.
    camera.rotation = Euler(-90.0f, 180.0f);
    const glm::u8vec4 overhead = Draw(camera, environment, DrawList{}).At(kViewWidth / 2, kViewHeight / 2);
    // Strong red could come from the yellow sun as well as from the magenta clouds. Only the
    // clouds lack green, so the second check tells them apart.
    EXPECT_GT(overhead.r, 180) << Describe(overhead);
    EXPECT_LT(overhead.g, 120) << "the cloud colour: " << Describe(overhead);
}

TEST_F(Renderer3DTest, SkyFogFadesEachFaceIntoTheSkyBehindIt) {
    // A box far up in a sky that blends from a warm horizon to a deep top: at full fog it must take
    // the colour of the sky around it, not the horizon's.
    const Mesh box = MakeBox();
    SceneEnvironment environment = PlainEnvironment();
    environment.sky = {glm::vec3(0.1f, 0.2f, 0.7f), glm::vec3(0.9f, 0.8f, 0.6f), 1.0f};
    // The fog colour is deliberately the horizon's. If the fifth value, which turns on fading into
    // the sky, had no effect, the face would come out in that warm colour and fail the last check.
    environment.fog = {true, environment.sky.horizon, 10.0f, 50.0f, true};
    Camera camera;
    camera.rotation = Euler(-35.0f, 0.0f);
    DrawList list;
    // The box sits 80 units along the view, and its scale of 6 puts its corners about 10.4 from
    // its centre. No part of it is nearer than about 69, so all of it is past the fog's end at 50.
    list.Add(box, At(camera.rotation * glm::vec3(0.0f, 0.0f, 80.0f)) *
                      glm::scale(glm::mat4(1.0f), glm::vec3(6.0f)));
    const Image image = Draw(camera, environment, list);
    const glm::u8vec4 face = image.At(kViewWidth / 2, kViewHeight / 2);
    // The sky is sampled in the same row, beside the box, because the gradient changes with
    // elevation and a pixel higher or lower would show another colour. The tolerance of 12 covers
    // the small difference that remains.
    const glm::u8vec4 sky = image.At(kViewWidth / 2 + 24, kViewHeight / 2);
    EXPECT_TRUE(Near(face, glm::ivec4(sky), 12)) << Describe(face) << " against the sky " << Describe(sky);
    EXPECT_FALSE(Near(face, ToBytes(glm::vec4(environment.sky.horizon, 1.0f)), 20)) << Describe(face);
}

TEST_F(Renderer3DTest, InstancesOfOneMeshBecomeOneDrawCall) {
    const Mesh box = MakeBox();
    const Mesh other = MakeBox({0.2f, 0.9f, 0.2f, 1.0f});
    DrawList list;
    // The two meshes are added alternately, so the single call per mesh expected below can't come
    // from merging neighbours in the list alone.
    for (int i = 0; i < 5; ++i) {
        list.Add(box, At({-4.0f + 2.0f * i, 0.0f, 12.0f}));
        list.Add(other, At({-4.0f + 2.0f * i, 3.0f, 12.0f}));
    }
    const InstanceData row[3] = {{At({-2.0f, -3.0f, 12.0f}), glm::vec4(1.0f)},
                                 {At({0.0f, -3.0f, 12.0f}), glm::vec4(1.0f)},
                                 {At({2.0f, -3.0f, 12.0f}), glm::vec4(1.0f)}};
    list.AddInstances(box, row);
    renderer->Render(Camera{}, PlainEnvironment(), list, kViewWidth, kViewHeight);

    const FrameStats& stats = renderer->Stats();
    // Five copies of each mesh and the row of three make 13 instances. The row shares the box mesh
    // and must join its call although it came in through AddInstances.
    EXPECT_EQ(stats.drawCalls, 3) << "the sky and one call per mesh";
    EXPECT_EQ(stats.instances, 13u);
    // A box has 6 faces of 2 triangles each, and the sky adds one triangle more. The sky counts as
    // a draw call and a triangle but not as an instance.
    EXPECT_EQ(stats.triangles, 13u * 12u + 1u);
}

TEST_F(Renderer3DTest, TranslucentFacesBlendOverOpaqueOnesWhateverTheOrder) {
    const Mesh box = MakeBox();
    MeshBuilder sheetBuilder;
    // The plane is built facing up. Turning it by -90 degrees about x points its normal along -z,
    // towards the camera.
    sheetBuilder.AddPlane(glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1, 0, 0)),
                          glm::vec2(3.0f), glm::vec4(1.0f));
    const Mesh sheet(sheetBuilder.Data());
    SceneEnvironment environment = PlainEnvironment();
    // Light from the camera's side and a full ambient term keep the white sheet white.
    environment.light.ambient = glm::vec3(1.0f);
    environment.light.intensity = 0.0f;

    DrawList list;
    // The sheet goes in first although it is in front of the box. Drawn in list order it would
    // blend with the sky instead of the box, so the renderer has to draw the opaque box before it.
    list.Add(sheet, At({0.0f, 0.0f, 4.0f}), glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
    list.Add(box, At({0.0f, 0.0f, 6.0f}));
    const glm::u8vec4 centre = Draw(Camera{}, environment, list).At(kViewWidth / 2, kViewHeight / 2);

    const glm::vec3 blended = glm::mix(glm::vec3(kBoxColour), glm::vec3(1.0f), 0.5f);
    EXPECT_TRUE(Near(centre, ToBytes(glm::vec4(blended, 1.0f)), 4)) << Describe(centre);
}

TEST_F(Renderer3DTest, TranslucentCopiesBlendFromBackToFrontWhateverOrderTheyCameIn) {
    // A gold bar (a glowing ring's piece) and a blue sheet of water, both see-through, over the sky.
    // Unlit colours: full ambient, no sun.
    SceneEnvironment environment = PlainEnvironment();
    environment.light.ambient = glm::vec3(1.0f);
    environment.light.intensity = 0.0f;
    const glm::vec4 gold{1.0f, 0.8f, 0.1f, 0.8f};
    const glm::vec4 water{0.1f, 0.3f, 0.9f, 0.5f};
    const Mesh bar = MakeBox(glm::vec4(1.0f));
    MeshBuilder sheetBuilder;
    sheetBuilder.AddPlane(glm::mat4(1.0f), glm::vec2(1.0f), glm::vec4(1.0f));
    const Mesh sheet(sheetBuilder.Data());
    const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1, 0, 0));

    struct Case {
        const char* name;
        glm::vec3 eye;
        glm::vec3 target;
        glm::mat4 sheet;
        glm::mat4 bar;
        bool barInFront;
    };
    // The lake: a wide sheet seen from above, the bar lying on it beyond its centre, so that the
    // sheet's centre is nearer the eye than the bar.
    const glm::vec3 onLake{0.0f, 0.3f, 20.0f};
    // In the lake case the sheet's centre is about 11.2 from the eye and the bar about 20.5, so a
    // sort by centre distance would draw the bar first and the water over it. The bar spans
    // heights 0.2 to 0.4, above the sheet at 0, and must be blended last. In the two pane cases
    // the centre distances already give the right order.
    const Case cases[] = {
        {"a bar on a wide lake, beyond its centre",
         {0.0f, 5.0f, 0.0f},
         onLake,
         At({0.0f, 0.0f, 10.0f}) * glm::scale(glm::mat4(1.0f), glm::vec3(200.0f, 1.0f, 200.0f)),
         At(onLake) * glm::scale(glm::mat4(1.0f), glm::vec3(2.0f, 0.1f, 1.0f)),
         true},
        {"a bar behind a small pane",
         {0.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 1.0f},
         At({0.0f, 0.0f, 4.0f}) * upright * glm::scale(glm::mat4(1.0f), glm::vec3(3.0f)),
         At({0.0f, 0.0f, 8.0f}),
         false},
        {"a bar before a pane",
         {0.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 1.0f},
         At({0.0f, 0.0f, 9.0f}) * upright * glm::scale(glm::mat4(1.0f), glm::vec3(8.0f)),
         At({0.0f, 0.0f, 4.0f}),
         true},
    };
    const glm::vec3 sky(kSky);
    for (const Case& c : cases) {
        const glm::vec3 view = glm::normalize(c.target - c.eye);
        Camera camera;
        camera.position = c.eye;
        // Inverts Euler for a view direction: a downward view has a negative y and needs a
        // positive pitch, hence the minus sign.
        camera.rotation = Euler(glm::degrees(std::asin(-view.y)), glm::degrees(std::atan2(view.x, view.z)));
        // The far layer is mixed into the sky first and the near one over it. With the bar in
        // front this gives about (0.82, 0.70, 0.23), with the sheet in front (0.46, 0.50, 0.55),
        // so a wrong order is far outside the tolerance of 4. Each layer counts once: the bar's
        // rear faces must not tint the pixel a second time.
        const glm::vec3 expected =
            c.barInFront ? glm::mix(glm::mix(sky, glm::vec3(water), water.a), glm::vec3(gold), gold.a)
                         : glm::mix(glm::mix(sky, glm::vec3(gold), gold.a), glm::vec3(water), water.a);
        for (const bool barFirst : {true, false}) {
            DrawList list;
            if (barFirst) list.Add(bar, c.bar, gold);
            list.Add(sheet, c.sheet, water);
            if (!barFirst) list.Add(bar, c.bar, gold);
            const glm::u8vec4 centre = Draw(camera, environment, list).At(kViewWidth / 2, kViewHeight / 2);
            EXPECT_TRUE(Near(centre, ToBytes(glm::vec4(expected, 1.0f)), 4))
                << c.name << (barFirst ? ", bar added first: " : ", sheet added first: ") << Describe(centre);
        }
    }
}

TEST_F(Renderer3DTest, TranslucentCopiesAtOneDistanceKeepTheirOrderAndMeshesStillBatch) {
    SceneEnvironment environment = PlainEnvironment();
    environment.light.ambient = glm::vec3(1.0f);
    environment.light.intensity = 0.0f;
    const Mesh box = MakeBox(glm::vec4(1.0f));
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 0.5f};
    const glm::vec4 green{0.0f, 1.0f, 0.0f, 0.5f};
    DrawList list;
    list.Add(box, At({0.0f, 0.0f, 6.0f}), red);
    // Both copies fill the same space, so distance can't order them and the later one must end up
    // on top. Green last gives (0.275, 0.575, 0.15); the reverse would give (0.525, 0.325, 0.15).
    list.Add(box, At({0.0f, 0.0f, 6.0f}), green);
    // A row of far copies of the same mesh, one after another once sorted.
    for (int i = 0; i < 4; ++i) list.Add(box, At({-6.0f + 4.0f * i, 0.0f, 30.0f}), red);
    const glm::u8vec4 centre = Draw(Camera{}, environment, list).At(kViewWidth / 2, kViewHeight / 2);

    const glm::vec3 expected =
        glm::mix(glm::mix(glm::vec3(kSky), glm::vec3(red), 0.5f), glm::vec3(green), 0.5f);
    EXPECT_TRUE(Near(centre, ToBytes(glm::vec4(expected, 1.0f)), 6)) << Describe(centre);
    EXPECT_EQ(renderer->Stats().drawCalls, 2) << "the sky and one call for all six copies";
}

TEST_F(Renderer3DTest, NormalsStayPerpendicularUnderNonUniformScale) {
    // A sheet facing the camera, turned 45 degrees about y, then stretched 4x along x: its true normal
    // leans only 14 degrees from the view, while a normal carried by the model matrix would lean 76.
    MeshBuilder builder;
    builder.AddPlane(glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 1, 0)) *
                         glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1, 0, 0)),
                     glm::vec2(2.0f), kBoxColour);
    const Mesh sheet(builder.Data());
    DrawList list;
    list.Add(sheet, At({0.0f, 0.0f, 8.0f}) * glm::scale(glm::mat4(1.0f), glm::vec3(4.0f, 1.0f, 1.0f)));
    const glm::u8vec4 centre = Draw(Camera{}, PlainEnvironment(), list).At(kViewWidth / 2, kViewHeight / 2);

    // Under a stretch of 4 along x the normal's x part must be divided by 4, which gives (0.25, 0,
    // 1) and a cosine of about 0.97. Multiplying instead would give about 0.24 and a much darker
    // sheet. Only the size of the angle matters here, so the signs are dropped.
    const float facing = glm::normalize(glm::vec3(0.25f, 0.0f, 1.0f)).z;
    EXPECT_TRUE(Near(centre, LitBox(facing))) << Describe(centre);
}

}  // namespace
}  // namespace engine::test
