// Drawing the owl icon: a list of filled shapes in the unit square (y down), painted back to front.
#include "OwlIcon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace icongen {
namespace {

struct Colour {
    float r, g, b, a;
};

constexpr Colour Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

// The owl model's own palette (assets/models/Owl.json), so the icon and the game agree.
constexpr Colour body = Hex(0x7a5230);
constexpr Colour head = Hex(0x94673d);
constexpr Colour dark = Hex(0x4f3219);
constexpr Colour belly = Hex(0xefe0bc);
constexpr Colour spots = Hex(0xc9b184);
constexpr Colour face = Hex(0xf4e8cc);
constexpr Colour eye = Hex(0xf5c02a);
constexpr Colour pupil = Hex(0x141010);
constexpr Colour glint = Hex(0xffffff);
constexpr Colour beak = Hex(0x3a2a20);
constexpr Colour feet = Hex(0xd9a23a);
constexpr Colour branch = Hex(0x3b2a1c);
constexpr Colour skyTop = Hex(0x1c2a4a);
constexpr Colour skyBottom = Hex(0x35507a);
constexpr Colour moon = Hex(0xe9e4c8);

enum class Form { Ellipse, Triangle, Stroke };

/// One filled shape: an ellipse (centre, radii), a triangle (three corners, either winding) or a
/// stroke (a segment with round ends: both ends, then the width across), its numbers in `p`.
struct Shape {
    Form form;
    std::array<float, 6> p;
    Colour colour;
};

Shape Ellipse(float cx, float cy, float rx, float ry, Colour colour) {
    return {Form::Ellipse, {cx, cy, rx, ry, 0, 0}, colour};
}

Shape Circle(float cx, float cy, float r, Colour colour) {
    return Ellipse(cx, cy, r, r, colour);
}

Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy, Colour colour) {
    return {Form::Triangle, {ax, ay, bx, by, cx, cy}, colour};
}

Shape Stroke(float ax, float ay, float bx, float by, float width, Colour colour) {
    return {Form::Stroke, {ax, ay, bx, by, width, 0}, colour};
}

/// The same shape on the other side of the icon's middle line.
Shape Mirrored(Shape shape) {
    shape.p[0] = 1.0f - shape.p[0];
    if (shape.form != Form::Ellipse) shape.p[2] = 1.0f - shape.p[2];
    if (shape.form == Form::Triangle) shape.p[4] = 1.0f - shape.p[4];
    return shape;
}

bool Inside(const Shape& shape, float x, float y) {
    const std::array<float, 6>& p = shape.p;
    switch (shape.form) {
        case Form::Ellipse: {
            const float dx = (x - p[0]) / p[2], dy = (y - p[1]) / p[3];
            return dx * dx + dy * dy <= 1.0f;
        }
        case Form::Triangle: {
            const float e0 = (p[2] - p[0]) * (y - p[1]) - (p[3] - p[1]) * (x - p[0]);
            const float e1 = (p[4] - p[2]) * (y - p[3]) - (p[5] - p[3]) * (x - p[2]);
            const float e2 = (p[0] - p[4]) * (y - p[5]) - (p[1] - p[5]) * (x - p[4]);
            return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
        }
        case Form::Stroke: {
            const float vx = p[2] - p[0], vy = p[3] - p[1];
            const float t = std::clamp(((x - p[0]) * vx + (y - p[1]) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
            const float dx = x - (p[0] + t * vx), dy = y - (p[1] + t * vy);
            return dx * dx + dy * dy <= p[4] * p[4] / 4.0f;
        }
    }
    return false;
}

/// The tile the icon sits on: a square with rounded corners, inset a little as icon themes expect.
bool InTile(float x, float y) {
    constexpr float inset = 0.03f, radius = 0.2f;
    const float qx = std::max(std::abs(x - 0.5f) - (0.5f - inset - radius), 0.0f);
    const float qy = std::max(std::abs(y - 0.5f) - (0.5f - inset - radius), 0.0f);
    return qx * qx + qy * qy <= radius * radius;
}

/// Everything on the tile, back to front; most of the owl is drawn on the left and mirrored.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = [] {
        std::vector<Shape> s;
        const auto pair = [&s](const Shape& left) {
            s.push_back(left);
            s.push_back(Mirrored(left));
        };
        s.push_back(Circle(0.5f, 0.4f, 0.36f, moon));
        s.push_back(Stroke(0.04f, 0.9f, 0.96f, 0.86f, 0.07f, branch));
        pair(Ellipse(0.3f, 0.66f, 0.1f, 0.2f, dark));
        s.push_back(Ellipse(0.5f, 0.66f, 0.24f, 0.25f, body));
        s.push_back(Ellipse(0.5f, 0.71f, 0.15f, 0.17f, belly));
        for (const float x : {0.44f, 0.5f, 0.56f})
            s.push_back(Triangle(x - 0.025f, 0.66f, x + 0.025f, 0.66f, x, 0.7f, spots));
        for (const float x : {0.47f, 0.53f})
            s.push_back(Triangle(x - 0.025f, 0.74f, x + 0.025f, 0.74f, x, 0.78f, spots));
        pair(Ellipse(0.43f, 0.89f, 0.045f, 0.03f, feet));
        pair(Triangle(0.37f, 0.27f, 0.25f, 0.3f, 0.23f, 0.1f, dark));
        s.push_back(Ellipse(0.5f, 0.38f, 0.27f, 0.21f, head));
        pair(Circle(0.39f, 0.39f, 0.12f, face));
        pair(Stroke(0.48f, 0.3f, 0.29f, 0.25f, 0.05f, dark));
        pair(Circle(0.39f, 0.39f, 0.08f, eye));
        pair(Circle(0.39f, 0.395f, 0.045f, pupil));
        // Both glints sit right of their pupil: the light comes from one side.
        for (const float x : {0.408f, 0.628f}) s.push_back(Circle(x, 0.375f, 0.015f, glint));
        s.push_back(Triangle(0.455f, 0.45f, 0.545f, 0.45f, 0.5f, 0.56f, beak));
        return s;
    }();
    return shapes;
}

Colour Sample(float x, float y) {
    if (!InTile(x, y)) return {0, 0, 0, 0};
    Colour c{skyTop.r + (skyBottom.r - skyTop.r) * y, skyTop.g + (skyBottom.g - skyTop.g) * y,
             skyTop.b + (skyBottom.b - skyTop.b) * y, 1.0f};
    for (const Shape& shape : Shapes()) {
        if (Inside(shape, x, y)) c = shape.colour;
    }
    return c;
}

}  // namespace

const std::vector<int>& IconSizes() {
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

std::vector<uint8_t> DrawOwlIcon(int size) {
    // Small icons get more samples a pixel, so thin strokes still show as a blend, not as stairs.
    const int grid = size <= 64 ? 8 : 4;
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Colours are averaged premultiplied, so transparent samples do not darken the edge.
            std::array<float, 4> sum{};
            for (int sy = 0; sy < grid; ++sy) {
                for (int sx = 0; sx < grid; ++sx) {
                    const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / grid) / size;
                    const float y = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / grid) / size;
                    const Colour c = Sample(x, y);
                    sum[0] += c.r * c.a;
                    sum[1] += c.g * c.a;
                    sum[2] += c.b * c.a;
                    sum[3] += c.a;
                }
            }
            uint8_t* out = &pixels[(static_cast<size_t>(py) * static_cast<size_t>(size) + px) * 4];
            const float alpha = sum[3] / static_cast<float>(grid * grid);
            for (int k = 0; k < 3; ++k) {
                const float value = sum[3] > 0 ? sum[k] / sum[3] : 0.0f;
                out[k] = static_cast<uint8_t>(std::lround(value * 255.0f));
            }
            out[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return pixels;
}

}  // namespace icongen
