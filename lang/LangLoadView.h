#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace Language {

/// The loading scene's texts: applied as soon as the language file has been read, which may
/// be after the scene is up.
class LangLoadView : public eng::Component {
 public:
  eng::Ref<eng::Text> logoTxt, LogoTxt2, privacy, netWorkTxt;

  void SetLang();
  void Start() override;
  void OnDisable() override;

 private:
  uint64_t subscription_ = 0;
};

}  // namespace Language
