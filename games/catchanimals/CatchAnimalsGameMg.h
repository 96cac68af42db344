#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/ui/Image.h"
#include "games/catchanimals/AnimalBaseMg.h"
#include "games/catchanimals/CatchAnimalsTypes.h"
#include "games/catchanimals/RoleMg.h"
#include "util/ObjectPool.h"
#include "util/TapRipple.h"

namespace eng {
class AudioSource;
class Joystick;
}  // namespace eng

namespace CatchAnimalsGame {

/// Catch animals as the host sees it: the field, its animals and pens, the points of every
/// penned sheep for the pen's owner, bombs that blow sheep out of a pen, and the end once
/// every sheep is penned.
class CatchAnimalsGameMg : public dp::GamePrefabBaseMg {
 public:
  static eng::Ref<CatchAnimalsGameMg> Instance;

  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<eng::Node> GameBox;  ///< the field, parent of every animal
  std::string AnimalsPrefab, BoomPrefab, FootPrintPrefab;
  eng::Ref<eng::Joystick> fixedJoystick1, fixedJoystick2;
  std::vector<eng::Ref<eng::Node>> RoleList;  ///< the shepherds: red, then blue
  std::vector<eng::Ref<AnimalBaseMg>> AnimalList;
  std::vector<eng::Vec2> animalsV2Arr;
  std::vector<IfencePoint> fencePointRed, fencePointBlue;
  int sheepCount = 0;

  RoleMg* Role(bool red) const;
  /// The computer's next fetch: the nearest free animal, bombs only when they can hurt red.
  AnimalBaseMg* NearestFreeAnimal(eng::Vec2 from, bool bombsToo) const;
  int PennedSheep() const;
  void OnDrop(AnimalBaseMg& animal, int pen);
  void AddFootPrint(bool red, eng::Vec2 at, float deg);

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override {}
  void GameEndCallback() override {}
  void OnRemoveView() override {}

 private:
  void SpawnAnimals();
  void Explode(int pen);
  /// The pen's owner loses a blown-out sheep's points, never below nothing.
  void Deduct(int pen, int points);

  dp::ObjectPool<dp::TapRipple> FoodProintList;
};

}  // namespace CatchAnimalsGame
