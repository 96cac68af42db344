#pragma once
#include <cmath>

#include "engine/base/Color.h"

namespace dp {

/// The game's colours. Every screen is built on the two sides' red and blue; the win panels'
/// tones are the lighter members of each family.
namespace Palette {
inline constexpr eng::Color Red = eng::Color::Rgb255(232, 72, 72);
inline constexpr eng::Color RedDeep = eng::Color::Rgb255(176, 38, 52);
inline constexpr eng::Color RedLight = eng::Color::Rgb255(243, 114, 101);
inline constexpr eng::Color Blue = eng::Color::Rgb255(58, 124, 230);
inline constexpr eng::Color BlueDeep = eng::Color::Rgb255(30, 66, 160);
inline constexpr eng::Color BlueLight = eng::Color::Rgb255(118, 176, 227);
inline constexpr eng::Color Night = eng::Color::Rgb255(27, 31, 58);     ///< backdrop
inline constexpr eng::Color Ink = eng::Color::Rgb255(40, 44, 72);       ///< dark text on light panels
inline constexpr eng::Color Paper = eng::Color::Rgb255(250, 247, 240);  ///< light panels
inline constexpr eng::Color Gold = eng::Color::Rgb255(255, 196, 46);
inline constexpr eng::Color Shadow = eng::Color(0, 0, 0, 0.28f);
/// Ink for labels on the bright mid-tones (the red-orange of hard) where Ink itself is faint.
inline constexpr eng::Color InkDeep = eng::Color::Rgb255(10, 12, 24);

/// How far apart two opaque colours read, from 1 (the same) to 21 (black on white), as
/// accessibility guidelines measure it; body text wants at least 4.5.
inline float ContrastRatio(eng::Color a, eng::Color b) {
  auto channel = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  auto luminance = [&](eng::Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); };
  const float la = luminance(a), lb = luminance(b);
  return (std::fmax(la, lb) + 0.05f) / (std::fmin(la, lb) + 0.05f);
}

/// The dark label colour for a button of that fill: Ink where it reads at 4.5 : 1, else InkDeep.
inline eng::Color InkOn(eng::Color fill) { return ContrastRatio(Ink, fill) >= 4.5f ? Ink : InkDeep; }
}  // namespace Palette

}  // namespace dp
