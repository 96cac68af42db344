#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/base/Vec2.h"
#include "games/tank/TankTypes.h"

namespace eng {
struct AudioClip;
}  // namespace eng

namespace TankGame {

class FootPrintMg;
class TankBulletMg;

/// The tank duel as the host sees it: both sides start with 9 armour, every hit by an enemy
/// shell takes one away and shakes the arena, and the first side at 0 loses. It owns the
/// pools of shells and track marks, the hit-pop effect and the clips.
class TankGameMg : public dp::GamePrefabBaseMg {
 public:
  /// The running game, through the host (null while none is loaded).
  static TankGameMg* Instance();

  eng::Ref<eng::Node> gameBoxRt;   ///< the arena; positions are its local units
  eng::Ref<eng::Node> shakeBoxRt;  ///< what shakes on a hit
  std::string footPrintPrefab, bulletPrefab, triggerAniPrefab;
  eng::Ref<eng::Node> tankRedRt;   ///< the red tank, which the computer watches
  eng::Ref<eng::Node> printLayer, bulletLayer, effectLayer;  ///< where the made objects go
  std::vector<const eng::AudioClip*> audioClipList;  ///< the tanks play these on their own sources
  std::vector<eng::Ref<TankBulletMg>> bulletList;
  std::vector<eng::Ref<FootPrintMg>> foodProintList;

  /// The running game's arena, or none.
  static eng::Node* Arena();
  /// Where a node is, in arena units.
  static eng::Vec2 ArenaPointOf(const eng::Node* n);

  /// One hit on a side: its armour drops by one; at 0 the game ends.
  void OnGarde(bool isRedHurt);
  /// Fires a shell from the arena point along path.
  void AddBullet(bool red, eng::Vec2 point, eng::Vec2 path);
  struct NearShell {
    TankBulletMg* shell = nullptr;
    float distance = 0;
    eng::Vec2 direction;
  };
  /// The red shell in flight nearest the arena point (none when no red shell flies).
  NearShell GetBulletDistMin(eng::Vec2 tankPoint) const;
  void AddFootPrint(eng::Vec2 point, float deg = 0);
  void AddTriggerAni(eng::Vec2 point);
  /// The clip whose name is the sound's name, or none.
  const eng::AudioClip* GetClip(ETankSound name) const;

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override {}
  void OnRemoveView() override {}

 private:
  void Shake();
  TankBulletMg* FreeBullet();
  FootPrintMg* FreeFootPrint();
  eng::Vec2 shakeRest_;
};

}  // namespace TankGame
