#pragma once
#include <array>

#include "engine/base/Vec2.h"

namespace TankGame {

/// A round or a square stone of the arena, in arena units (origin at the arena centre).
struct StoneSpot {
  eng::Vec2 at;
  eng::Vec2 size;  ///< a boulder's width and height are its diameter
  bool round;
};

/// Every tuning value of the tank duel. Difficulty tables are indexed by `GameMg.GameMode`
/// (easy, normal, hard); the computer always drives blue.
struct Tuning {
  int startArmour = 9;  ///< both scores at the start of play

  // Tanks. Speeds are in canvas units: the template's 50 was meant for world units of a
  // hundred canvas units each, which left a tank crawling across this arena.
  float rotationSpeed = 10;    ///< per second: the share of the way to the wanted angle is this × step time
  float moveSpeed = 230;       ///< canvas units per second while driving
  float shootMaxTime = 0.5f;   ///< a person's least time between shots
  std::array<float, 3> aiShootMaxTime{1.3f, 0.8f, 0.6f};
  float addPrintTimeMax = 0.1f;  ///< footprint interval, in physics step time
  float footPrintTime = 1;       ///< a footprint fades out in this long
  float tankShadowOffset = 20;
  float recoilScale = 0.9f;
  float recoilTime = 0.2f;     ///< each way
  float moveSoundGap = 0.6f;   ///< the engine's rev is heard at most this often per tank

  // The computer's senses.
  float aiNearDistance = 500;   ///< closer than this, blue flees; further, it patrols
  float aiDodgeDistance = 500;  ///< a red shell this close makes blue dodge
  float aiDodgeTurnDistance = 400;  ///< closer still, blue steers away instead of stopping
  float aiPatrolMargin = 150;   ///< patrol turns this far inside the arena's side edges

  // Shells.
  float speed = 1000;            ///< canvas units per second
  float bulletShadowOffset = 15;
  float triggerAniTime = 0.4f;   ///< the hit-pop effect
  float triggerAlphaMin = 0.6f, triggerAlphaMax = 0.9f;
  int trailPoints = 7;           ///< positions kept for a shell's trail

  // Hits shake the arena.
  float shakeTime = 1;
  float shakeStrength = 20;
  int shakeVibrato = 10;
  float shakeRandomness = 50;

  // Layout: the arena sits between the two sides' sticks, clear of the exit control at the
  // left edge of the centre line and of the score badges.
  eng::Vec2 arenaSize{840, 1400};
  float wallThickness = 60;  ///< thicker than a barrel reaches past a hull pressed to it
  eng::Vec2 tankSize{112, 124};
  eng::Vec2 tankColliderSize{100, 116};
  eng::Vec2 barrelSize{26, 96};      ///< from the turret centre forward
  float barrelPivotY = 4;            ///< the turret centre, above the tank centre
  eng::Vec2 redStart{0, -545};
  eng::Vec2 blueStart{0, 545};
  eng::Vec2 bulletSize{22, 34};
  float bulletRadius = 16;           ///< wide enough that two shells meeting head-on never pass
  eng::Vec2 footPrintSize{96, 26};
  float triggerAniSize = 130;
  float muzzleFlashSize = 54;
  std::array<StoneSpot, 7> stones{{
      {{0, 0}, {130, 130}, true},
      {{-265, -250}, {118, 118}, true},
      {{265, 250}, {118, 118}, true},
      {{255, -330}, {170, 62}, false},
      {{-255, 330}, {170, 62}, false},
      {{-200, 120}, {84, 84}, true},
      {{200, -120}, {84, 84}, true},
  }};

  // Sticks, in the screen's units from its centre; blue's mirror red's across the centre.
  eng::Vec2 moveStickAt{-350, -975};
  eng::Vec2 pathStickAt{350, -975};
  eng::Vec2 stickZone{380, 470};
  float stickRadius = 118;
  float stickKnobRadius = 54;
  float stickPlateSize = 300;
  float scoreDistance = 1010;  ///< score badges from the centre line
};
inline constexpr Tuning kTuning;

}  // namespace TankGame
