// Sprite shapes as signed distance fields, rasterised with one pixel of anti-aliasing.
#include "engine/render/SpriteGenerator.h"

#include "engine/render/RenderLog.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace engine {
namespace {

// Shapes are designed in [-1, 1] with y up; distances are negative inside, in the same units.
struct Shade {
    // Zero lies exactly on the outline. Shapes that give only this value, as in `Shade{d}`, come
    // out white.
    float distance;
    /// Brightness of the shape at that point, 0-1.
    float grey = 1.0f;
};

float Circle(glm::vec2 p, float radius) {
    return glm::length(p) - radius;
}

// halfSize includes the rounding. The box is shrunk by the radius, measured, and grown again: for
// half size 1 and radius 0.5, the point (1, 0) gives q = (0.5, -0.5) and a distance of 0.5 - 0.5 =
// 0, while the centre gives -1. The first term measures outside the shrunken box, the second
// inside it.
float RoundedBox(glm::vec2 p, glm::vec2 halfSize, float radius) {
    const glm::vec2 q = glm::abs(p) - halfSize + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 ab = b - a;
    // Clamping to the end points is what makes the caps round. a and b must differ, or this
    // divides zero by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t) - radius;
}

// Distance to a closed outline, negative inside (even-odd rule).
float Polygon(glm::vec2 p, std::span<const glm::vec2> outline) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // j starts at the last point, so the closing edge is included and outlines need not repeat
    // their first point.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const glm::vec2 a = outline[j];
        const glm::vec2 b = outline[i];
        nearest = std::min(nearest, Segment(p, a, b, 0.0f));
        // Counts the edges crossed by a ray going right from p. The y test treats one end of an
        // edge as open, so a corner shared by two edges is not counted twice, and it rejects
        // horizontal edges before the division by a.y - b.y.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

std::vector<glm::vec2> HeartOutline() {
    // The classic parametric heart, scaled and centred into the square.
    std::vector<glm::vec2> outline;
    // The curve reaches 16 to either side, which becomes about 0.94. Its bottom tip at y = -17
    // becomes (-17 + 2.5) / 17, about -0.85, and the notch at y = 5 becomes about 0.44.
    constexpr int kSteps = 96;
    for (int i = 0; i < kSteps; ++i) {
        const float t = glm::two_pi<float>() * static_cast<float>(i) / kSteps;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        outline.emplace_back(x / 17.0f, (y + 2.5f) / 17.0f);
    }
    return outline;
}

std::vector<glm::vec2> DropOutline() {
    // A circle below and the tangents from it up to the tip.
    const glm::vec2 centre(0.0f, -0.32f);
    const float radius = 0.62f;
    const glm::vec2 tip(0.0f, 0.95f);
    // The angle at the centre between straight up and each point where a tangent touches:
    // acos(0.62 / 1.27), about 61 degrees. It exists only while the tip lies outside the circle.
    const float spread = std::acos(radius / glm::length(tip - centre));
    std::vector<glm::vec2> outline{tip};
    constexpr int kSteps = 64;
    // The arc runs counter-clockwise from about 151 to 389 degrees, through the bottom. The full
    // turn added to the end keeps it from taking the short way over the top.
    const float from = glm::half_pi<float>() + spread;
    const float to = glm::half_pi<float>() - spread + glm::two_pi<float>();
    // Both ends are included, since the straight sides join the tip to exactly these two touching
    // points.
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / kSteps;
        outline.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

constexpr std::array<glm::vec2, 7> kLightning{{{0.18f, 0.96f},
                                               {-0.52f, -0.06f},
                                               {-0.04f, -0.06f},
                                               {-0.26f, -0.96f},
                                               {0.56f, 0.14f},
                                               {0.06f, 0.14f},
                                               {0.46f, 0.96f}}};

constexpr std::array<glm::vec2, 7> kArrow{{{-0.92f, -0.22f},
                                           {0.12f, -0.22f},
                                           {0.12f, -0.62f},
                                           {0.96f, 0.0f},
                                           {0.12f, 0.62f},
                                           {0.12f, 0.22f},
                                           {-0.92f, 0.22f}}};

// Five points, the first straight up.
std::vector<glm::vec2> StarOutline() {
    std::vector<glm::vec2> outline;
    // Corners are 36 degrees apart, outer and inner in turn. Shifting by 0.06 evens out the
    // height: the top point ends at 0.90 and the lower two at about -0.84.
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5.0f;
        const float radius = i % 2 == 0 ? 0.96f : 0.42f;
        outline.push_back(radius * glm::vec2(std::cos(angle), std::sin(angle)) - glm::vec2(0.0f, 0.06f));
    }
    return outline;
}

template <typename ShapeFunction>
Image Rasterise(int size, ShapeFunction shape) {
    Image image = Image::Filled(size, size, {255, 255, 255, 0});
    const float pixel = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre and turns y over, as row 0 is the top. At size 8 a pixel
            // is 0.25 wide, so pixel (0, 0) samples (-0.875, 0.875).
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1.0f,
                              1.0f - (static_cast<float>(y) + 0.5f) * pixel);
            const Shade shade = shape(p);
            // The edge fades over one pixel: half a pixel inside gives 1, on the outline 0.5
            // (alpha 128), half a pixel outside 0.
            const float coverage = std::clamp(0.5f - shade.distance / pixel, 0.0f, 1.0f);
            const auto grey =
                static_cast<std::uint8_t>(std::lround(std::clamp(shade.grey, 0.0f, 1.0f) * 255.0f));
            const auto alpha = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
            // Transparent pixels keep the shape's grey instead of black, so texture filtering does
            // not draw a dark fringe around the sprite.
            image.Set(x, y, {grey, grey, grey, alpha});
        }
    }
    return image;
}

// Kept in step with the branches of GenerateSprite by hand: a name added here alone would be
// listed but fail to generate.
constexpr std::array<std::string_view, 13> kNames{"roundedRect", "circle",    "ring", "joystickKnob", "heart",
                                                  "lightning",   "drumstick", "drop", "coin",         "arrow",
                                                  "star",        "lock",      "check"};

}  // namespace

std::span<const std::string_view> SpriteNames() {
    return kNames;
}

RenderResult<GeneratedSprite> GenerateSprite(std::string_view name, int size) {
    using Result = RenderResult<GeneratedSprite>;
    // Smaller, zero and negative sizes are raised to 8, so the image can be larger than asked for.
    // This also keeps the division below valid.
    size = std::max(size, 8);
    // Round shapes stay one pixel inside the square so that their anti-aliased rim is not cut off.
    const float edge = 1.0f - 2.0f / static_cast<float>(size);
    // Only roundedRect sets sliceBorder; the other shapes leave it at its default.
    GeneratedSprite sprite;
    if (name == "roundedRect") {
        constexpr float kCornerRadius = 0.5f;
        // Solid right up to its straight edges, so that nine-sliced panels have no seams.
        sprite.image = Rasterise(
            size, [&](glm::vec2 p) { return Shade{RoundedBox(p, glm::vec2(1.0f), kCornerRadius)}; });
        // The square is 2 units wide, hence the factor 0.5 from units to pixels. At size 64 the
        // corner takes 16 pixels and the border is 17, one more to clear the curve.
        sprite.sliceBorder = std::ceil(kCornerRadius * static_cast<float>(size) * 0.5f) + 1.0f;
    } else if (name == "circle") {
        sprite.image = Rasterise(size, [&](glm::vec2 p) { return Shade{Circle(p, edge)}; });
    } else if (name == "ring") {
        // The absolute value turns the circle into a line, and subtracting 0.13 thickens it to
        // both sides, so the band runs from edge - 0.26 to edge.
        sprite.image =
            Rasterise(size, [&](glm::vec2 p) { return Shade{std::abs(Circle(p, edge - 0.13f)) - 0.13f}; });
    } else if (name == "joystickKnob") {
        sprite.image = Rasterise(size, [&](glm::vec2 p) {
            return Shade{Circle(p, edge), glm::length(p) > edge - 0.18f ? 0.78f : 1.0f};
        });
    } else if (name == "heart") {
        // Built once outside the lambda, which runs for every pixel.
        const std::vector<glm::vec2> outline = HeartOutline();
        sprite.image = Rasterise(size, [&](glm::vec2 p) { return Shade{Polygon(p, outline)}; });
    } else if (name == "lightning") {
        sprite.image = Rasterise(size, [&](glm::vec2 p) { return Shade{Polygon(p, kLightning)}; });
    } else if (name == "drumstick") {
        sprite.image = Rasterise(size, [&](glm::vec2 p) {
            // The meat is an oval along the diagonal; the bone leaves it towards the bottom-left.
            const glm::vec2 diagonal = glm::vec2(p.x + p.y, p.y - p.x) * glm::one_over_root_two<float>();
            const glm::vec2 axes(0.62f, 0.5f);
            const glm::vec2 fromMeat = diagonal - glm::vec2(0.3f, 0.0f);
            // Not a true distance, though its sign is right. Scaling by the shorter axis makes it
            // exact at the ends of that axis and too small along the longer one, where the soft
            // rim grows to about 0.62 / 0.5 = 1.24 pixels.
            const float meat = (glm::length(fromMeat / axes) - 1.0f) * std::min(axes.x, axes.y);
            const float bone = Segment(p, {-0.2f, -0.2f}, {-0.62f, -0.62f}, 0.11f);
            const float knobs = std::min(Circle(p - glm::vec2(-0.8f, -0.62f), 0.15f),
                                         Circle(p - glm::vec2(-0.62f, -0.8f), 0.15f));
            // The smallest distance joins the parts into one shape. The grey goes by the meat
            // alone, so the bone turns white where the meat covers it.
            return Shade{std::min({meat, bone, knobs}), meat < 0.0f ? 1.0f : 0.88f};
        });
    } else if (name == "drop") {
        const std::vector<glm::vec2> outline = DropOutline();
        sprite.image = Rasterise(size, [&](glm::vec2 p) { return Shade{Polygon(p, outline)}; });
    } else if (name == "coin") {
        sprite.image = Rasterise(size, [&](glm::vec2 p) {
            const float r = glm::length(p);
            // The darker band is a ring from radius 0.61 to 0.75; it changes only the grey, so the
            // coin stays solid.
            return Shade{Circle(p, edge), std::abs(r - 0.68f) < 0.07f ? 0.72f : 1.0f};
        });
    } else if (name == "arrow") {
        sprite.image = Rasterise(size, [&](glm::vec2 p) { return Shade{Polygon(p, kArrow)}; });
    } else if (name == "star") {
        const std::vector<glm::vec2> outline = StarOutline();
        sprite.image = Rasterise(size, [&](glm::vec2 p) { return Shade{Polygon(p, outline)}; });
    } else if (name == "lock") {
        sprite.image = Rasterise(size, [&](glm::vec2 p) {
            // A body with a grey keyhole under a shackle: a half ring whose legs reach into the body.
            const float body = RoundedBox(p - glm::vec2(0.0f, -0.36f), glm::vec2(0.66f, 0.52f), 0.14f);
            const glm::vec2 fromBend = p - glm::vec2(0.0f, 0.34f);
            const float arc = fromBend.y > 0.0f ? std::abs(Circle(fromBend, 0.42f)) - 0.12f
                                                : std::abs(std::abs(fromBend.x) - 0.42f) - 0.12f;
            // A round hole with a slot below it. It only darkens the body to 0.72 and leaves alpha
            // alone, so nothing shows through.
            const float keyhole = std::min(Circle(p - glm::vec2(0.0f, -0.26f), 0.13f),
                                           Segment(p, {0.0f, -0.3f}, {0.0f, -0.58f}, 0.06f));
            return Shade{std::min(body, arc), body < 0.0f && keyhole < 0.0f ? 0.72f : 1.0f};
        });
    } else if (name == "check") {
        sprite.image = Rasterise(size, [&](glm::vec2 p) {
            // Both strokes share the point (-0.2, -0.5) and the same radius, so their round caps
            // merge into a smooth bend.
            return Shade{std::min(Segment(p, {-0.66f, 0.02f}, {-0.2f, -0.5f}, 0.16f),
                                  Segment(p, {-0.2f, -0.5f}, {0.72f, 0.6f}, 0.16f))};
        });
    } else {
        return Result::Fail("no procedural sprite named '" + std::string(name) + "'");
    }
    return Result::Ok(std::move(sprite));
}

const Texture& SpriteSet::Get(std::string_view name) {
    return Find(name).texture;
}

float SpriteSet::SliceBorder(std::string_view name) {
    return Find(name).sliceBorder;
}

// Get and SliceBorder both come through here, so whichever is called first generates the sprite
// and the other finds it stored.
SpriteSet::Entry& SpriteSet::Find(std::string_view name) {
    const auto found = entries_.find(name);
    if (found != entries_.end()) return found->second;
    Entry entry;
    auto sprite = GenerateSprite(name, size_);
    if (sprite) {
        entry.texture = Texture(sprite.Value().image);
        entry.sliceBorder = sprite.Value().sliceBorder;
    } else {
        // The placeholder is stored under the requested name like any other entry, so an unknown
        // name warns once and not on every lookup.
        RenderWarning(sprite.Error() + "; using the placeholder texture");
        entry.texture = Texture::Placeholder();
    }
    // The key is copied into a string of its own, because the caller's view may not outlive this
    // call.
    return entries_.emplace(std::string(name), std::move(entry)).first->second;
}

}  // namespace engine
