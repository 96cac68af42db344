/*
 * Records pictures into meshes and hands them out again while the picture lives. Find looks up a
 * key of picture address, stepped pixel size, tint and pixel unit, and records on a miss. entries_
 * owns the meshes in order of use, index_ holds iterators into it and bytes_ their total size, so
 * all three must change together. EndFrame trims the cache.
 */
#include "engine/render/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/base/Hash.h"

namespace eng {
namespace {

// Below this many output pixels a side a picture is cheap to draw and its step would be wide.
constexpr float kMinPixels = 2;

// memcpy rather than std::bit_cast: the browser build's standard library predates it.
uint32_t Bits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// Counts capacity rather than size, since that is the memory actually held.
size_t Footprint(const DrawList& list) {
  size_t n = sizeof(PictureCache::Mesh) + list.vertices().capacity() * sizeof(Vertex) +
             list.commands().capacity() * sizeof(DrawList::Command);
  for (const auto& cmd : list.commands()) n += cmd.text.capacity();
  return n;
}

bool Replayable(const DrawList& list) {
  for (const auto& cmd : list.commands())
    if (cmd.kind != DrawList::Kind::Triangles && cmd.kind != DrawList::Kind::Text) return false;
  return true;
}

/// The mesh's box and content hash, from its vertices and how its commands cut them.
void Describe(PictureMesh& mesh) {
  const auto& verts = mesh.list.vertices();
  mesh.lo = mesh.hi = verts.empty() ? Vec2{} : verts[0].pos;
  for (const Vertex& v : verts) {
    mesh.lo = {std::min(mesh.lo.x, v.pos.x), std::min(mesh.lo.y, v.pos.y)};
    mesh.hi = {std::max(mesh.hi.x, v.pos.x), std::max(mesh.hi.y, v.pos.y)};
  }
  uint64_t h = HashBytes(0x6D657368, verts.data(), verts.size() * sizeof(Vertex));
  for (const auto& cmd : mesh.list.commands()) {
    HashMix(h, cmd.first);
    HashMix(h, cmd.count);
  }
  mesh.content = h;
}

}  // namespace

size_t PictureCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>{}(k.picture);
  for (uint32_t v : {uint32_t(k.stepX), uint32_t(k.stepY), k.r, k.g, k.b, k.unitsPerPixel})
    h = (h ^ v) * 1099511628211ull;
  return h;
}

const PictureCache::Mesh* PictureCache::Find(const std::shared_ptr<const PictureDraw>& picture, Vec2 scale,
                                             Vec2 size, Color tint, float unitsPerPixel) {
  if (!picture || unitsPerPixel <= 0) return nullptr;
  const float px = scale.x * size.x / unitsPerPixel, py = scale.y * size.y / unitsPerPixel;
  // Written as a negated test so that NaN is rejected too, before the logarithms below.
  if (!(px >= kMinPixels && py >= kMinPixels) || !std::isfinite(px) || !std::isfinite(py)) return nullptr;
  // Sizes of 100 and 102 pixels both round to step 53 and share a mesh; 104 gives 54. Alpha is
  // left out of the key because the recording is made at full alpha.
  const Key key{picture.get(),
                int32_t(std::lround(std::log2(px) * kStepsPerOctave)),
                int32_t(std::lround(std::log2(py) * kStepsPerOctave)),
                Bits(tint.r), Bits(tint.g), Bits(tint.b), Bits(unitsPerPixel)};
  if (auto it = index_.find(key); it != index_.end()) {
    // An address can be reused once its picture is gone: that is another picture.
    if (!it->second->picture.expired()) {
      // Splicing moves the entry to the front without invalidating the iterators in index_.
      entries_.splice(entries_.begin(), entries_, it->second);
      return it->second->replayable ? &it->second->mesh : nullptr;
    }
    Erase(it->second);
  }
  Entry e{key, picture, {}, true, 0};
  e.mesh.scale = scale;
  e.mesh.size = size;
  e.mesh.list.Reset(unitsPerPixel);
  e.mesh.list.PushTransform(Affine{scale.x, 0, 0, scale.y, 0, 0});
  (*picture)(e.mesh.list, {0, 0}, size, tint.WithAlpha(1));
  Describe(e.mesh);
  ++tessellations_;
  // An entry that cannot be replayed is kept all the same, so later calls return null without
  // recording it again.
  e.replayable = Replayable(e.mesh.list);
  e.bytes = Footprint(e.mesh.list);
  bytes_ += e.bytes;
  entries_.push_front(std::move(e));
  index_[key] = entries_.begin();
  return entries_.front().replayable ? &entries_.front().mesh : nullptr;
}

void PictureCache::Erase(Lru::iterator it) {
  bytes_ -= it->bytes;
  // The key is read from the entry, so the index must go first.
  index_.erase(it->key);
  entries_.erase(it);
}

void PictureCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken beforehand, as Erase invalidates the current iterator.
    auto next = std::next(it);
    if (it->picture.expired()) Erase(it);
    it = next;
  }
  while (bytes_ > capacity_ && !entries_.empty()) Erase(std::prev(entries_.end()));
}

void PictureCache::Clear() {
  entries_.clear();
  index_.clear();
  bytes_ = 0;
}

}  // namespace eng
