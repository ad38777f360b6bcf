// The shipped model files: every one loads, every clip it lists has a pose, deaths fall and hold, and
// each creature is told apart from the others by its shape, size or colour.
#include "engine/anim/ClipSetLoader.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/ModelLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Reads the JSON files in the models directory and checks them as data, so a new model is covered
// by the first two tests as soon as its file is there. Load turns a name into a definition, and
// LookOf boils that down to an overall size and an average colour. The last test compares those
// looks pair by pair for a fixed list of creatures.
const char* const kModels = QUEN_SOURCE_DIR "/assets/models";

std::vector<std::string> ModelNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kModels)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory iteration has no promised order, and sorting keeps the order of failures the same
    // between runs.
    std::sort(names.begin(), names.end());
    return names;
}

ModelDefinition Load(const std::string& name) {
    auto loaded = LoadModelFile(std::string(kModels) + "/" + name + ".json");
    // ASSERT cannot be used in a function that returns a value, so a failed load is recorded here
    // and the caller goes on with an empty definition.
    EXPECT_TRUE(loaded) << loaded.Error();
    return loaded ? std::move(loaded).Value() : ModelDefinition{};
}

bool IsDeath(std::string name) {
    // Going through unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // "death" may stand anywhere in the name, but "die" must be the whole of it. Otherwise a name
    // such as Soldier_Idle would count as a death.
    return name.find("death") != std::string::npos || name == "die";
}

TEST(ModelAssetsTest, EveryModelLoadsAndPosesEveryClipItLists) {
    const std::vector<std::string> names = ModelNames();
    // Without a lower bound, an empty directory would let the loop pass with nothing checked.
    ASSERT_GE(names.size(), 24u);
    for (const std::string& name : names) {
        const ModelDefinition model = Load(name);
        EXPECT_FALSE(model.parts.empty()) << name;
        for (const ModelClip& clip : model.clips) {
            EXPECT_FALSE(clip.channels.empty()) << name << " has no pose for " << clip.name;
            if (!IsDeath(clip.name)) continue;
            // A looping death would bring the body back up and drop it again on every pass.
            EXPECT_NE(clip.wrap, ClipWrap::Loop) << name << "." << clip.name << " must hold";
            EXPECT_TRUE(std::any_of(clip.channels.begin(), clip.channels.end(),
                                    [](const PoseChannel& c) { return c.type == PoseChannelType::Fall; }))
                << name << "." << clip.name << " falls over";
        }
    }
}

TEST(ModelAssetsTest, TheClipPlayerAndTheRendererReadTheSameClips) {
    for (const std::string& name : ModelNames()) {
        std::ifstream file(std::string(kModels) + "/" + name + ".json");
        std::stringstream text;
        text << file.rdbuf();
        ClipSet clips;
        std::string error;
        ASSERT_TRUE(ReadClipSet(Json::parse(text.str()), name, clips, error)) << error;
        const ModelDefinition model = Load(name);
        // The loop below uses one index for both lists, so the counts must agree before it starts,
        // and the clips must also come in the same order.
        ASSERT_EQ(clips.clips.size(), model.clips.size()) << name;
        for (std::size_t i = 0; i < model.clips.size(); ++i) {
            EXPECT_EQ(clips.clips[i].name, model.clips[i].name) << name;
            EXPECT_FLOAT_EQ(clips.clips[i].length, model.clips[i].length) << name;
        }
    }
}

struct Look {
    std::string name;
    glm::vec3 extent{0.0f};
    glm::vec3 colour{0.0f};
};

Look LookOf(const std::string& name) {
    LoadedModel model;
    model.definition = Load(name);
    // The definition has to be in place before measuring, and the loop below relies on rest having
    // one matrix for a part at the same index.
    MeasureModel(model);
    Look look{name};
    glm::vec3 low(1e9f), high(-1e9f), colour(0.0f);
    float weight = 0.0f;
    for (std::size_t i = 0; i < model.rest.size(); ++i) {
        const ModelPart& part = model.definition.parts[i];
        // Only the centre goes through the rest matrix. The size is added along the model's axes
        // as it stands, so the extent of a turned part is an estimate.
        const glm::vec3 centre(model.rest[i] * glm::vec4(part.centre, 1.0f));
        low = glm::min(low, centre - part.size * 0.5f);
        high = glm::max(high, centre + part.size * 0.5f);
        // The bounding box volume serves as the weight whatever the shape, so a large body sets
        // the average colour far more than small eyes do.
        const float volume = part.size.x * part.size.y * part.size.z;
        colour += glm::vec3(part.colour) * volume;
        weight += volume;
    }
    look.extent = high - low;
    look.colour = colour / weight;
    return look;
}

TEST(ModelAssetsTest, EachCreatureDiffersFromEveryOtherInSizeOrColour) {
    const char* const creatures[] = {"Owl",  "Rat",   "Rabbit",   "Stag",  "Fox",     "Boar",
                                     "Wolf", "Bear",  "Horse",    "Snake", "Chicken", "Goat",
                                     "Man",  "Eagle", "Villager", "Wizard"};
    std::vector<Look> looks;
    for (const char* name : creatures) looks.push_back(LookOf(name));
    for (std::size_t a = 0; a < looks.size(); ++a) {
        // Starting past a visits each pair once and never compares a creature with itself, which
        // makes 120 pairs for 16 creatures.
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            // Larger over smaller is at least 1 on each axis, whichever comes first. Heights of
            // 1.0 and 1.3 give 1.3, which is 0.3 apart and passes the size limit of 0.2.
            const glm::vec3 ratio =
                glm::max(looks[a].extent, looks[b].extent) / glm::min(looks[a].extent, looks[b].extent);
            const float sizeApart = std::max({ratio.x, ratio.y, ratio.z}) - 1.0f;
            const float colourApart = glm::length(looks[a].colour - looks[b].colour);
            EXPECT_TRUE(sizeApart > 0.2f || colourApart > 0.12f)
                << looks[a].name << " and " << looks[b].name << " look alike: size " << sizeApart
                << ", colour " << colourApart;
        }
    }
}

}  // namespace
}  // namespace engine::test
