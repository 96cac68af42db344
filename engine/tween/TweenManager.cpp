#include "engine/tween/Tween.h"

namespace eng {

void TweenManager::Add(TweenRef t) { (updating_ ? adding_ : tweens_).push_back(std::move(t)); }
void TweenManager::Update(float, float) {}
int TweenManager::KillTarget(const Object*, bool) { return 0; }
void TweenManager::Clear() { tweens_.clear(); adding_.clear(); }

}  // namespace eng
