#pragma once

namespace eng {
class Resources;
}

namespace CountFish {

/// The pond's clips, synthesised when first played.
namespace Sounds {
inline constexpr const char* kMusic = "Sound/CountFishGame/pond";
inline constexpr const char* kTrue = "Sound/CountFishGame/true";
inline constexpr const char* kFalse = "Sound/CountFishGame/false";
inline constexpr const char* kTap = "Sound/CountFishGame/tap";

void Register(eng::Resources& resources);
}  // namespace Sounds

}  // namespace CountFish
