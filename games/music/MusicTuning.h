#pragma once
#include <array>

namespace MusicGame {

/// Every tuning value of music rhythm. Tile positions are in a road's own units: tiles appear
/// at `spawnY` and fall towards 0, the bottom of the judgement zone.
struct Tuning {
  // The clock and the fall.
  float gameAllTime = 45;
  int SliderSpeedFast = 450;    ///< while more than 25 s are left
  int SliderSpeedMid = 400;     ///< while more than 10 s are left
  int SliderSpeedSlow = 350;    ///< the last 10 s
  float FastAbove = 25;
  float MidAbove = 10;

  // The spawner: a pause, then each road in turn after its own short wait.
  float SpawnPause = 0.5f;
  float RoadWaitMax = 0.5f;
  float TileChance = 0.33f;
  float XianChance = 0.2f;
  int XianHeightMin = 300;      ///< hold bar length, a whole number from min to max
  int XianHeightMax = 899;
  int DefaultHeight = 300;

  // Judgement bands, in road units (the ends themselves are misses).
  float GreatTop = 100;
  float GoodTop = 200;
  float spawnY = 900;
  float LeaveBelow = -50;       ///< a tile whose top end is below this has left the road
  float XianBonusEvery = 1;     ///< seconds held per extra good
  float LigthTime = 0.2f;

  // The computer, by difficulty (easy, normal, hard).
  std::array<float, 3> aiGain{0.75f, 0.85f, 0.95f};
  std::array<float, 3> aiGoodGain{0.8f, 0.65f, 0.5f};
  float AiGoodBelow = 150;      ///< a good decision presses once the end is below this
  float AiGreatBelow = 90;      ///< a great (or miss) decision presses below this

  // Text pops.
  float PopTime = 0.5f;

  // The layout of one side, in the side's own units (its half of the screen, centred).
  int Roads = 4;
  float RoadWidth = 240;
  float RoadGap = 25;
  float RoadBottom = -369;      ///< where road y = 0 sits
  float RoadTop = 800;          ///< tiles show up to here (road units)
  float RoadBelow = 70;         ///< tiles stay visible this far below 0 as they leave
  float TileWidth = 210;
  float TileHeight = 110;
  float XianWidth = 84;
  float ButtonY = -484;
  float ButtonWidth = 230;
  float ButtonHeight = 170;
  float PopY = 270;             ///< the text pop, above the judgement zone
  float ScoreX = 300;           ///< score badges, beside the clock on the centre band
  float ScoreY = -95;
};
inline constexpr Tuning kTuning;

}  // namespace MusicGame
