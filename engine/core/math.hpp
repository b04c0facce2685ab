/*
 * Plain float values that are copied freely and hold no resources. Operators return new values,
 * and nearly everything is constexpr, so constants can be built at compile time. Blending goes
 * through the Lerp overloads, which do not limit t themselves; Clamp01 is there for callers that
 * need it.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  // Built on operator+, so the two forms cannot disagree.
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  // Exact comparison without tolerance: results reached by different calculations may differ in
  // the last bits and compare unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
  // Left implicit so that a Vec2 can be given where a Vec3 is expected; z becomes 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  // Component-wise product, as scales combine.
  constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Lerp(10, 20, 0.25) is 12.5, and a t outside 0 to 1 runs past the ends: 1.5 gives 25.
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
// Without this overload Vec2 arguments would convert to Vec3 and the result would be a Vec3.
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
constexpr float Clamp01(float t) {
  return t < 0 ? 0 : (t > 1 ? 1 : t);
}

// Channels run from 0 to 1 by convention but are not clamped; the default is opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float ar, float ag, float ab, float aa = 1) : r(ar), g(ag), b(ab), a(aa) {}
  // 0xRRGGBB with full alpha, as the art palette is written.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // 0xFF8000 gives red 255 / 255 = 1, green 128 / 255, about 0.502, and blue 0. Bits above the
    // low 24 are ignored, so alpha comes only from the second argument.
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.f, static_cast<float>(rgb & 0xff) / 255.f,
            alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // An HTML colour: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or one of the common colour names
  // (red, cyan, blue, darkblue, lightblue, purple, yellow, lime, magenta, white, black, grey;
  // any case). None when the text is neither.
  static std::optional<Color> ParseHtml(std::string_view text);
};

// Alpha is blended like the other channels, so fading to Clear() also darkens the colour on the
// way.
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Axis-aligned rectangle: x, y is the lower-left corner (y grows upwards).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the border shared by two rectangles is in both.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  // Strict comparisons: rectangles that only touch do not overlap. Spans 0 to 10 and 10 to 20 fail
  // because 10 < 10 is false.
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
