#pragma once

namespace eng {
class Resources;
}

namespace ClapHandsGame {

/// The game's sounds, synthesised when first played.
namespace Clips {
inline constexpr const char* kPia = "Sound/ClapHandsGame/pia";          ///< a slap lands
inline constexpr const char* kPiaNull = "Sound/ClapHandsGame/pia_null"; ///< a slap hits the table
inline constexpr const char* kSwing = "Sound/ClapHandsGame/swing";      ///< a slap begins
inline constexpr const char* kDodge = "Sound/ClapHandsGame/dodge";      ///< a hand pulls away

void Register(eng::Resources& resources);
}  // namespace Clips

}  // namespace ClapHandsGame
