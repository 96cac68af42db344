#pragma once
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Resources;
class Text;
}  // namespace eng

namespace dp {

/// One entry of the home screen's game list: the game's emblem and name, a new or hot badge,
/// or the coming-soon overlay. A press opens the game's information dialog.
class GameNameMg : public eng::Component, public eng::IPointerClickHandler {
 public:
  static constexpr const char* kTemplate = "Prefabs/GameItem";

  std::string GamePrefabName;
  eng::Ref<eng::Text> GameName;
  eng::Ref<eng::Image> GameSkin;
  eng::Ref<eng::Node> newIco;
  eng::Ref<eng::Node> hitIco;
  eng::Ref<eng::Node> noFinshGo;
  eng::Ref<eng::Text> tipsTxt;
  bool noFinsh = false;

  void Init(const std::string& prefabName, bool isNew, bool isHot);
  void Awake() override;
  void OnPointerClick(eng::PointerEventData&) override;

  static void RegisterTemplate(eng::Resources& resources);
};

}  // namespace dp
