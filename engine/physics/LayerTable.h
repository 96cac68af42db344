#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eng::phys {

/// Named layers and the table of which layers collide. Layer 0 is "Default"; every layer
/// collides with every other until the table says otherwise.
class LayerTable {
 public:
  static constexpr int kMaxLayers = 32;

  LayerTable() { Reset(); }
  void Reset();

  /// The index of name, -1 when unknown.
  int Find(const std::string& name) const;
  /// The index of name, added when new; -1 when all layers are taken.
  int Add(const std::string& name);
  std::string Name(int layer) const;

  void SetCollide(int a, int b, bool collide);
  bool Collide(int a, int b) const;

  /// A node's layer index as the table reads it: out-of-range indices count as Default.
  static int Clamp(int layer) { return layer >= 0 && layer < kMaxLayers ? layer : 0; }
  static uint32_t Bit(int layer) { return 1u << Clamp(layer); }

 private:
  std::vector<std::string> names_;
  std::array<uint32_t, kMaxLayers> masks_{};
};

}  // namespace eng::phys
