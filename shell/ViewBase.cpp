#include "shell/ViewBase.h"

#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "shell/UIMg.h"

namespace dp {

void ViewBase::Awake() {
  if (auto* ui = UIMg::Instance()) OpenData = ui->TakeOpenData();
  // Filled before it grows in, so the first frame a player sees is already the real content
  // (the winner's words and colour, the tournament's count), not the template's.
  SetUp();
  if (IsOpenAni) OpenEffect();
}

void ViewBase::OnDestroy() { eng::Trace::Emit("dialog_close", {{"name", node()->name()}}); }

void ViewBase::SetUp() {
  InitData();
  FindView();
  InitView();
}

void ViewBase::OpenEffect() {
  node()->SetActive(true);
  node()->SetLocalScale(0.f);
  eng::tween::Scale(node(), 1.f, 0.5f);
}

void ViewBase::CloseEffect(std::function<void()> callback) {
  eng::tween::Kill(node());
  eng::tween::Scale(node(), 0.f, 0.3f)->OnComplete(std::move(callback));
}

void ViewBase::Close() {
  if (closing_) return;
  closing_ = true;
  eng::Ref<eng::Node> self = node();
  auto finish = [self] {
    if (!self) return;
    self->SetActive(false);
    self->Destroy();
  };
  if (IsOpenAni) CloseEffect(finish);
  else finish();
}

}  // namespace dp
