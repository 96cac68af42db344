#pragma once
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
}  // namespace Palette

}  // namespace dp
