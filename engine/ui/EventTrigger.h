#pragma once
#include <array>

#include "engine/base/Signal.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {

enum class PointerEventType { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Count };

/// Turns every pointer event its node receives into a signal, so code can listen to a node
/// without writing a component for it. The node needs a raycast target (an Image) to be hit.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  Signal<PointerEventData&>& On(PointerEventType type) { return signals_[size_t(type)]; }

  void OnPointerDown(PointerEventData& e) override { Fire(PointerEventType::Down, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(PointerEventType::Up, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(PointerEventType::Click, e); }
  void OnPointerEnter(PointerEventData& e) override { Fire(PointerEventType::Enter, e); }
  void OnPointerExit(PointerEventData& e) override { Fire(PointerEventType::Exit, e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(PointerEventType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(PointerEventType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(PointerEventType::EndDrag, e); }

 private:
  void Fire(PointerEventType type, PointerEventData& e) { signals_[size_t(type)](e); }
  std::array<Signal<PointerEventData&>, size_t(PointerEventType::Count)> signals_;
};

}  // namespace eng
