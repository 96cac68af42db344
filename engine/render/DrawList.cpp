#include "engine/render/DrawList.h"

namespace eng {

void DrawList::Reset(float unitsPerPixel) {
  verts_.clear();
  cmds_.clear();
  transforms_.assign(1, Affine{});
  alphas_.assign(1, 1.f);
  clips_.clear();
  unitsPerPixel_ = unitsPerPixel;
}
void DrawList::PushTransform(const Affine& m) { transforms_.push_back(m); }
void DrawList::PopTransform() { if (transforms_.size() > 1) transforms_.pop_back(); }

}  // namespace eng
