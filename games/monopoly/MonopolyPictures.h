#pragma once
#include <string>

#include "games/monopoly/MonopolyTypes.h"

namespace eng {
class Resources;
}

namespace Monopoly {

/// The board game's pictures, drawn by code: the board, the square icons, the tokens, the
/// die, the cards, the effects and the emblem.
namespace Pictures {
inline constexpr const char* kSkin = "GameSkin/MonopolyGame";
inline constexpr const char* kBackground = "GameAssets/MonopolyGame/Background";
inline constexpr const char* kCoin = "GameAssets/MonopolyGame/Coin";
inline constexpr const char* kDiceRoll = "GameAssets/MonopolyGame/DiceRoll";
inline constexpr const char* kLuckBack = "GameAssets/MonopolyGame/LuckBack";
inline constexpr const char* kRandomBack = "GameAssets/MonopolyGame/RandomBack";
inline constexpr const char* kFxPay = "GameAssets/MonopolyGame/FxPay";
inline constexpr const char* kFxPositive = "GameAssets/MonopolyGame/FxPositive";
inline constexpr const char* kFxNegative = "GameAssets/MonopolyGame/FxNegative";
inline constexpr const char* kFreeMarker = "GameAssets/MonopolyGame/FreeMarker";
inline constexpr const char* kDoubleMarker = "GameAssets/MonopolyGame/DoubleMarker";
/// The face of a card type: "GameAssets/MonopolyGame/" + the type's name.
inline constexpr const char* kCardFacePrefix = "GameAssets/MonopolyGame/";

/// The icon printed on a square of that type.
std::string SquareIcon(EMonopolyItemType type);
/// A side's token.
std::string Token(bool red);
/// The die face for a value of 1 to 6.
std::string DiceFace(int value);

void Register(eng::Resources& resources);
}  // namespace Pictures

}  // namespace Monopoly
