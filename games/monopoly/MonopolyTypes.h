#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace Monopoly {

/// What a square is. The five property types come first; their order indexes the price tables.
enum class EMonopolyItemType : int32_t {
  House = 0,
  Villa = 1,
  Company = 2,
  TrainPort = 3,  ///< the railway
  AirPort = 4,
  Ajil = 5,  ///< the jail
  Luck = 6,
  Random = 7,  ///< chance
  Start = 8,
};

inline constexpr bool IsProperty(EMonopolyItemType t) { return int32_t(t) <= int32_t(EMonopolyItemType::AirPort); }

/// Who owns a square.
enum class EMonopolyItemState : int32_t { Idle = 0, Red = 1, Blue = 2 };

inline constexpr EMonopolyItemState SideState(bool red) {
  return red ? EMonopolyItemState::Red : EMonopolyItemState::Blue;
}

/// The clips of the game; a clip is found by its name, which is the enumerator's name.
enum class ESoundName : int32_t {
  monopoly_sound_move = 0,
  monopoly_sound_playDice1 = 1,
  monopoly_sound_playDice2 = 2,
  monopoly_sound_buy = 3,
  monopoly_sound_pay = 4,
  monopoly_sound_negativeEvent = 5,
  monopoly_sound_positiveEvent = 6,
  monopoly_sound_flop = 7,
};
inline constexpr int kSoundCount = 8;
inline constexpr std::array<const char*, kSoundCount> kSoundNames = {
    "monopoly_sound_move", "monopoly_sound_playDice1",     "monopoly_sound_playDice2",     "monopoly_sound_buy",
    "monopoly_sound_pay",  "monopoly_sound_negativeEvent", "monopoly_sound_positiveEvent", "monopoly_sound_flop"};
inline const char* SoundName(ESoundName s) { return kSoundNames[std::size_t(s)]; }

/// Where one side is in its turn.
enum class ERoleState : int32_t {
  Idle = 0,
  Dice = 1,   ///< rolling
  Move = 2,   ///< walking
  Event = 3,  ///< resolving the landing square
  Jail = 4,   ///< will lose its next turn
};

enum class ERoleBuffState : int32_t {
  Idle = 0,
  Double = 1,  ///< the opponent pays double tolls to this side
  Free = 2,    ///< this side pays no tolls
};

/// Which effect animation plays over a token (the last two play nothing).
enum class EBuffEffect : int32_t { Pay = 0, PositiveBuff = 1, NegativeBuff = 2, Buy = 3, Auction = 4 };

/// Which deck a card belongs to.
enum class EFlopType : int32_t { Luck = 0, Random = 1 };

inline constexpr int kDeckSize = 6;
enum class ELuckCardType : int32_t { Luck1 = 0, Luck2, Luck3, Luck4, Luck5, Luck6 };
enum class ERandomCardType : int32_t { Random1 = 0, Random2, Random3, Random4, Random5, Random6 };

inline constexpr std::array<const char*, kDeckSize> kLuckNames = {"Luck1", "Luck2", "Luck3", "Luck4", "Luck5", "Luck6"};
inline constexpr std::array<const char*, kDeckSize> kRandomNames = {"Random1", "Random2", "Random3",
                                                                    "Random4", "Random5", "Random6"};

/// The card type's name (its face picture's name), or "" for an index outside the deck.
inline const char* CardTypeName(EFlopType deck, int index) {
  if (index < 0 || index >= kDeckSize) return "";
  return deck == EFlopType::Luck ? kLuckNames[std::size_t(index)] : kRandomNames[std::size_t(index)];
}

}  // namespace Monopoly
