/*
 * Holds colours as four floats and converts byte and hex notation to them; no operation clamps its
 * result.
 */
#pragma once
#include <cstdint>

namespace eng {

/// Linear RGBA in 0..1, as the game's colour tables are written.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Only r, g and b are divided by 255; alpha is already 0..1.
  static constexpr Color Rgb255(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
  /// 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float a = 1) {
    // 0xFF8000 splits into 255, 128 and 0, giving about (1, 0.502, 0).
    return Rgb255(int((rgb >> 16) & 255), int((rgb >> 8) & 255), int(rgb & 255), a);
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  // A t outside 0..1 extrapolates past x or y.
  static Color Lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace eng
