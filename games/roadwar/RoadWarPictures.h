#pragma once
#include "engine/base/Color.h"

namespace eng {
class Resources;
}

namespace RoadWarGame::Pictures {

/// The emblem on the home list and in the dialogs.
inline constexpr const char* kSkin = "GameSkin/RoadWarGame";
inline constexpr const char* kLongRed = "GameAssets/RoadWarGame/LongRed";
inline constexpr const char* kLongBlue = "GameAssets/RoadWarGame/LongBlue";
/// A road with its roadside, repeating every treeResetY units up the picture.
inline constexpr const char* kRoadRed = "GameAssets/RoadWarGame/RoadRed";
inline constexpr const char* kRoadBlue = "GameAssets/RoadWarGame/RoadBlue";
inline constexpr const char* kGateGood = "GameAssets/RoadWarGame/GateGood";  ///< + and ×
inline constexpr const char* kGateBad = "GameAssets/RoadWarGame/GateBad";    ///< - and ÷
inline constexpr const char* kPowerPill = "GameAssets/RoadWarGame/PowerPill";
inline constexpr const char* kClash = "GameAssets/RoadWarGame/Clash";

/// The colour of a gate's label on its panel.
eng::Color GateInk(bool grows);

/// Registers the game's pictures, drawn by code at any size.
void Register(eng::Resources& resources);

}  // namespace RoadWarGame::Pictures
