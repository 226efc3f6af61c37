#pragma once
// A colour with alpha, each channel 0..1 (what sprites, images, texts and particles
// are tinted with).
#include <algorithm>
#include <cstdint>

namespace vel {

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Colour() = default;
  constexpr Colour(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // From 0..255 channels, as colours are usually written in the game.
  static constexpr Colour bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Colour white() { return {1, 1, 1, 1}; }
  static constexpr Colour black() { return {0, 0, 0, 1}; }
  static constexpr Colour clear() { return {0, 0, 0, 0}; }

  constexpr bool operator==(const Colour&) const = default;
  constexpr Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }

  // 0..255 channels, rounded and clamped.
  static std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
};

// The colour a fraction t (0..1) of the way from a to b, channel by channel.
constexpr Colour lerp(const Colour& a, const Colour& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace vel
