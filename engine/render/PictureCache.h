#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/render/DrawList.h"

namespace eng {

/// Pictures tessellated once per output size and reused while they stay the same, so a screen
/// that does not change costs vertex copies, not tessellation. A picture is known by the
/// shared pointer its owner holds: a new picture is a new pointer, and the meshes of one nobody
/// holds any more are dropped. Sizes are taken in steps of an eighth of an octave, so a scale
/// tween makes a handful of meshes, not one a frame; the least recently used go first once
/// the cache holds more than its capacity.
/// A picture's drawing recorded at one size: in a space scaled by `scale` from a box of `size`
/// whose corner is the origin, with the tint's colour and full alpha.
struct PictureMesh {
  DrawList list;
  Vec2 scale, size;
  Vec2 lo, hi;           ///< the box holding its vertices, in its own space
  uint64_t content = 0;  ///< a hash of its triangles: drawn again alike, a picture hashes alike
};

class PictureCache {
 public:
  using Mesh = PictureMesh;
  static constexpr size_t kDefaultCapacity = size_t(48) << 20;
  static constexpr float kStepsPerOctave = 8;

  explicit PictureCache(size_t capacityBytes = kDefaultCapacity) : capacity_(capacityBytes) {}

  /// The mesh of the picture drawn at `scale` (the transform's scale per axis) in a box of
  /// `size`, tessellated now when there is none of about that pixel size yet. Null when the
  /// picture must be drawn directly: too small to matter, degenerate, or using clips, which
  /// do not survive a rotation.
  const Mesh* Find(const std::shared_ptr<const PictureDraw>& picture, Vec2 scale, Vec2 size, Color tint,
                   float unitsPerPixel);
  /// Drops the meshes of pictures that are gone, then the least recently used ones beyond the
  /// capacity. Meshes found during the frame stay valid until this runs.
  void EndFrame();
  void Clear();

  size_t tessellations() const { return tessellations_; }  ///< pictures recorded so far
  size_t bytes() const { return bytes_; }
  size_t entries() const { return entries_.size(); }
  size_t capacity() const { return capacity_; }
  void SetCapacity(size_t bytes) { capacity_ = bytes; }

 private:
  struct Key {
    const void* picture;
    int32_t stepX, stepY;
    uint32_t r, g, b, unitsPerPixel;  ///< bit patterns
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    std::weak_ptr<const PictureDraw> picture;
    Mesh mesh;
    bool replayable = true;
    size_t bytes = 0;
  };
  using Lru = std::list<Entry>;
  void Erase(Lru::iterator it);

  Lru entries_;  ///< most recently used first
  std::unordered_map<Key, Lru::iterator, KeyHash> index_;
  size_t capacity_;
  size_t bytes_ = 0;
  size_t tessellations_ = 0;
};

}  // namespace eng
