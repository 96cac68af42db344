#pragma once
#include <string>

#include "context/PureSingleton.h"
#include "engine/base/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "util/ScalePopUp.h"

namespace eng {
class Node;
class Resources;
class Text;
}  // namespace eng

namespace dp {

/// The tip pop-up: a card with a title and a message that scales in, and scales out again
/// after its show time or when its close button is tapped.
class InfoTipsFrameScale : public Global_baseScalePopUp {
 public:
  ScaleType _ScaleType = ScaleType::Scale;
  eng::Ref<eng::Node> btnClose;
  eng::Ref<eng::Text> text_TipsTitle;
  eng::Ref<eng::Text> text_TipsContent;

  void DisplayTipsFrameTextContent(const std::string& contents, const std::string& title, float time);
  /// Toggles the tip the way its type says.
  void StartScale();
  /// Scales out now instead of after the show time, and goes away.
  void HideNow();

  void Start() override;

 private:
  eng::Routine HideLater(float seconds);
};

class TipsUtil : public PureSingleton<TipsUtil> {
 public:
  static constexpr const char* kTemplate = "Prefabs/TipsFrame";
  eng::Ref<InfoTipsFrameScale> _InfoTipsFrame;

  /// Shows a tip under parent (else the node named "Canvas"); the title shown is always the
  /// language's prompt word, whatever title says.
  void Msg(const std::string& contents, const std::string& title = "Prompt", eng::Node* parent = nullptr,
           float showTime = 2.f);
  /// Sends the latest tip away early, when what the player did next answers it.
  void Hide();
  static void RegisterTemplate(eng::Resources& resources);
};

}  // namespace dp
