#pragma once
#include "engine/base/Vec2.h"

namespace CatchAnimalsGame {

enum class EAnimalState { Idl = 0, Run = 1, Catch = 2, Fence = 3 };
enum class EAnimalType { BigSheep = 0, SmallSheep = 1, Boom = 2 };
enum class ECatchAnimalsRoleState { Idle = 0, Run = 1, CatchBigSheep = 2, CatchSmallSheep = 3, CatchBoom = 4 };
enum class ECatchAnimalsAniName { Idle = 0, Run = 1, Catch = 2, CatchIdle = 3 };
enum class ECatchAnimalsSpeed { RoleRun = 0, RoleCatchBig = 1, RoleCatchSmall = 2, RoleCatchBoom = 3, SheepBig = 4, SheepSmall = 5 };

/// A place inside a pen, and whether an animal was put there.
struct IfencePoint {
  eng::Vec2 point;
  bool have = false;
};

/// Points a sheep is worth to the owner of the pen it is in.
inline int SheepPoints(EAnimalType type) { return type == EAnimalType::BigSheep ? 3 : type == EAnimalType::SmallSheep ? 1 : 0; }

}  // namespace CatchAnimalsGame
