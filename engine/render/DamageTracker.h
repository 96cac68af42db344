#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

/// A rectangle of whole output pixels, half-open: columns x0..x1-1, rows y0..y1-1.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  int64_t Area() const { return Empty() ? 0 : int64_t(x1 - x0) * int64_t(y1 - y0); }
  bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Contains(const PixelBox& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
  PixelBox Intersect(const PixelBox& o) const;
  /// The smallest box holding both; an empty box adds nothing.
  PixelBox Union(const PixelBox& o) const;
  bool operator==(const PixelBox&) const = default;
};

/// Works out which pixels of a frame can differ from the frame before, so a renderer that
/// keeps its last frame only repaints those. A frame is its drawing in order, cut into items
/// (a shape, a picture, a text), each with a hash of everything that decides its pixels and
/// the box it can touch. A pixel is unchanged when the items covering it are the same, with
/// the same content, in the same order as before; so the damage is the boxes of items that
/// appeared, went, changed, or moved past another in the drawing order.
class DamageTracker {
 public:
  struct Item {
    uint64_t hash = 0;
    PixelBox bounds;
  };
  /// More regions than this are merged: each costs the renderer a pass over the frame.
  static constexpr size_t kMaxRegions = 8;

  /// Takes this frame's items (in drawing order) and returns the regions to repaint, clipped
  /// to `screen`. `everything` (the first frame, a new size, a lost canvas) repaints all of it.
  const std::vector<PixelBox>& Update(std::vector<Item> items, PixelBox screen, bool everything);

 private:
  void Damage(PixelBox box);
  void MergeDown();

  std::vector<Item> previous_;
  std::vector<PixelBox> regions_;
  PixelBox screen_;
};

}  // namespace eng
