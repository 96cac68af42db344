/*
 * Keeps layer names by index and one 32-bit mask per layer saying which layers it meets.
 * SetCollide writes both layers' masks, so the table stays symmetric and Collide needs to read
 * only one side.
 */
#include "engine/physics/LayerTable.h"

namespace eng::phys {

void LayerTable::Reset() {
  names_ = {"Default"};
  masks_.fill(0xffffffffu);
}

int LayerTable::Find(const std::string& name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return int(i);
  return -1;
}

int LayerTable::Add(const std::string& name) {
  if (int i = Find(name); i >= 0) return i;
  if (names_.size() >= size_t(kMaxLayers)) return -1;
  names_.push_back(name);
  return int(names_.size()) - 1;
}

std::string LayerTable::Name(int layer) const {
  return layer >= 0 && size_t(layer) < names_.size() ? names_[size_t(layer)] : std::string();
}

void LayerTable::SetCollide(int a, int b, bool collide) {
  a = Clamp(a);
  b = Clamp(b);
  if (collide) {
    masks_[size_t(a)] |= Bit(b);
    masks_[size_t(b)] |= Bit(a);
  } else {
    // SetCollide(1, 3, false) clears bit 3 in mask 1 and bit 1 in mask 3.
    masks_[size_t(a)] &= ~Bit(b);
    masks_[size_t(b)] &= ~Bit(a);
  }
}

bool LayerTable::Collide(int a, int b) const { return (masks_[size_t(Clamp(a))] & Bit(b)) != 0; }

}  // namespace eng::phys
