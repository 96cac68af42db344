#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/routine/Routine.h"
#include "games/brushwar/BrushWarTypes.h"

namespace eng {
class AudioSource;
class Text;
struct AudioClip;
}  // namespace eng

namespace BrushWarGame {

class BrushMg;
class PaintPropMg;

/// The brush war minigame as the host sees it: the hidden grid that counts territory, the
/// 50-second countdown, the power-ups and their sounds.
class BrushWarGameMg : public dp::GamePrefabBaseMg {
 public:
  /// The running game, through the host (null while none is loaded or it is being removed).
  static BrushWarGameMg* Instance();

  eng::Ref<eng::Node> GameRt;  ///< the canvas rectangle; positions are from its lower-left corner
  std::vector<eng::Ref<eng::Text>> TimeTxt;  ///< the seconds left, once per side
  std::vector<TPaint> paintList;
  std::function<PaintPropMg*(eng::Node*)> propTemplate;
  eng::Ref<PaintPropMg> mPaintPropMg;  ///< the power-up on the field, or none
  eng::Ref<eng::AudioSource> audioSource;
  std::array<const eng::AudioClip*, 3> audioClips{};  ///< by EPaintPropType
  int GameTime = 50;

  /// The first cell near the point takes the colour; both counts are shown again.
  void UpdatePaintList(eng::Vec2 p, EPaintType type);
  void OnGarde();
  void CreateProp(EPaintPropType type);
  void RemoveProp();
  /// A brush touched the power-up: its sound, the pick-up, the effect, and the next one later.
  void TakeProp(BrushMg& brush, PaintPropMg& prop);
  void PlaySound(EPaintPropType type);
  void StopSound();
  int Cells(EPaintType type) const;

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override {}
  void GameEndCallback() override;
  void OnRemoveView() override {}

 private:
  void initPaintV2();
  void onProp();
  void ShowTime();
  eng::Routine Countdown();
  eng::Routine PropLater();
  eng::Routine RemoveLater(eng::Ref<PaintPropMg> prop);
  eng::RoutineHandle countdown_, propLater_;
};

}  // namespace BrushWarGame
