#pragma once
#include <array>

#include "engine/base/Vec2.h"
#include "games/roadwar/RoadWarTypes.h"

namespace RoadWarGame {

/// One pair of gates: [0] the left lane's, [1] the right lane's.
using BuffPair = std::array<IBuffClass, 2>;

/// Every tuning value of road war, under the names the template gives them. Positions are in
/// each side's own road box (1125 x 1218, origin at its centre, +y up the road); the gates
/// ride on a strip whose origin is the far end of the road, by the centre line.
struct Tuning {
  /// The gate table, by pair number: [0] the left gate, [1] the right one.
  std::array<BuffPair, 12> buffList{{
      {{{5, EbuffType::add}, {5, EbuffType::add}}},
      {{{2, EbuffType::chen}, {6, EbuffType::add}}},
      {{{11, EbuffType::add}, {2, EbuffType::chen}}},
      {{{3, EbuffType::chen}, {42, EbuffType::add}}},
      {{{6, EbuffType::chen}, {360, EbuffType::add}}},
      {{{400, EbuffType::add}, {2, EbuffType::chen}}},
      {{{12, EbuffType::add}, {17, EbuffType::add}}},
      {{{4, EbuffType::chu}, {600, EbuffType::lose}}},
      {{{2, EbuffType::chen}, {200, EbuffType::add}}},
      {{{280, EbuffType::lose}, {3, EbuffType::chu}}},
      {{{350, EbuffType::add}, {4, EbuffType::chen}}},
      {{{2, EbuffType::chen}, {450, EbuffType::add}}},
  }};
  int addBuffTime = 6;          ///< seconds between gate pairs
  float firstBuffTime = 3;      ///< seconds from the start to the first pair
  float RoadSpeed = 450;        ///< road and gates, units per second
  float LongSpeed = 1200;       ///< lane changes and the run to the fight, units per second
  float laneX = 175;            ///< the lanes' centres are at -laneX (left) and +laneX (right)
  eng::Vec2 longStart{-175, -310};
  float buffStartY = 100;       ///< a new gate's y on the gate strip (just beyond the far end)
  float buffRemoveY = -1500;    ///< a gate below this is gone
  float fightY = 320;           ///< where the dragons stop to fight
  float fightSnapX = 20;        ///< closer than this to the middle, a running dragon snaps to it
  int fightStep = 5;            ///< power lost per fight step
  /// The fight steps 60 times a second at any frame rate (the description counts one step a
  /// frame, made for 60 fps): at 20 fps a fight of 2000 power would otherwise last 20 s. Both
  /// dragons still step in turn, red first, so the winner is the same.
  float fightStepTime = 1.f / 60;
  float roarTime = 1.5f;        ///< the winner roars this long before the game ends
  int spreadFromPair = 6;       ///< from this pair on, + and - gates vary...
  int spread = 10;              ///< ...by up to this much either way
  float treeResetY = 1124;      ///< the roadside strip jumps back up by this much

  // Size classes by power.
  int bigPower = 100, secondaryPower = 10;
  std::array<float, 3> longScale{0.8f, 1.0f, 1.2f};  ///< small, secondary, big

  // The computer (blue): the chance of taking the better gate, by difficulty.
  std::array<float, 3> aiSelectBigGain{0.3f, 0.5f, 0.7f};
  float aiDelayMin = 1.0f, aiDelayMax = 2.5f;  ///< its thinking time after a pair appears
  /// The thinking time ends at the latest this long before the gates reach the dragon, so it
  /// has crossed to its lane in time (the description's 2.5 s outlast the gates' 2.1 s trip).
  float aiArriveMargin = 0.1f;

  // Layout.
  eng::Vec2 boxSize{1125, 1218};
  float roadWidth = 640;
  eng::Vec2 longSize{230, 270};
  eng::Vec2 longColliderSize{110, 120};
  eng::Vec2 buffSize{300, 150};
  eng::Vec2 buffColliderSize{280, 60};
  eng::Vec2 fightTxtAt{0, -175};  ///< the power label, under the dragon
  eng::Vec2 scoreAt{-440, -1075};
  float scoreScale = 0.76f;      ///< the badges are made smaller to fit beside the road
};
inline constexpr Tuning kTuning;

}  // namespace RoadWarGame
