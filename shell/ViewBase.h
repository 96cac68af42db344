#pragma once
#include <functional>
#include <memory>

#include "core/DialogService.h"
#include "engine/scene/Component.h"

namespace dp {

/// The base of every screen and dialog: picks up its open data, sets itself up in the order
/// InitData, FindView, InitView, and pops in and out when IsOpenAni.
class ViewBase : public eng::Component {
 public:
  bool IsOpenAni = false;
  std::shared_ptr<IOpenDialogData> OpenData;

  void Close();
  void OpenEffect();
  void CloseEffect(std::function<void()> callback);
  /// True once Close has begun (the pop-out may still be running).
  bool IsClosing() const { return closing_; }

  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void InitData() = 0;
  virtual void FindView() {}
  virtual void InitView() = 0;

 private:
  void SetUp();
  bool closing_ = false;
};

}  // namespace dp
