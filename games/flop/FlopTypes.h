#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace FlopGame {

/// The card pictures. A type's name is also its picture's name under "GameAssets/FlopGame/".
enum class EFlopCardType : int32_t { bl, fc, xh, hd, ht, px, qb, sz, tt, wn, wz, xg, xr, ys, zq, zsj };
inline constexpr int kCardTypeCount = 16;
inline constexpr std::array<const char*, kCardTypeCount> kCardTypeNames = {
    "bl", "fc", "xh", "hd", "ht", "px", "qb", "sz", "tt", "wn", "wz", "xg", "xr", "ys", "zq", "zsj"};
inline const char* CardTypeName(EFlopCardType t) { return kCardTypeNames[std::size_t(t)]; }

enum class EFlopCardState : int32_t {
  Idle = 0,  ///< face down, can be turned
  Play = 1,  ///< turning
  Open = 2,  ///< face up
};

/// What the computer may know of a dealt card. Cards that have left the table keep their entry
/// (face up, off the table), so positions stay valid for the whole game.
struct IFlopCardInfo {
  EFlopCardType type = EFlopCardType::bl;
  EFlopCardState state = EFlopCardState::Idle;
  bool onTable = true;
};

}  // namespace FlopGame
