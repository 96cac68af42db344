#include "engine/render/DamageTracker.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {

// Past this share of the screen one full repaint is cheaper than several overlapping passes.
constexpr double kWholeScreenShare = 0.5;

/// Item indices sorted by hash, then by drawing order, so equal items pair up in order.
std::vector<uint32_t> ByHash(const std::vector<DamageTracker::Item>& items) {
  std::vector<uint32_t> order(items.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return items[a].hash != items[b].hash ? items[a].hash < items[b].hash : a < b;
  });
  return order;
}

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

/// For each new item, the old item with the same content it stands for (kNone if none).
std::vector<uint32_t> Match(const std::vector<DamageTracker::Item>& old, const std::vector<DamageTracker::Item>& now) {
  std::vector<uint32_t> match(now.size(), kNone);
  const auto a = ByHash(old), b = ByHash(now);
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    const uint64_t ha = old[a[i]].hash, hb = now[b[j]].hash;
    if (ha < hb) ++i;
    else if (hb < ha) ++j;
    else match[b[j++]] = a[i++];
  }
  return match;
}

/// Marks the matched items whose old positions do not rise with their new ones, keeping the
/// longest rising run in place: those are the items that moved past others in the order.
std::vector<bool> OutOfOrder(const std::vector<uint32_t>& match) {
  std::vector<uint32_t> tailIdx;  // for each run length, the new index ending the best such run
  std::vector<uint32_t> before(match.size(), kNone);
  for (uint32_t i = 0; i < match.size(); ++i) {
    if (match[i] == kNone) continue;
    auto pos = std::lower_bound(tailIdx.begin(), tailIdx.end(), match[i],
                                [&](uint32_t idx, uint32_t oldPos) { return match[idx] < oldPos; });
    if (pos != tailIdx.begin()) before[i] = *(pos - 1);
    if (pos == tailIdx.end()) tailIdx.push_back(i);
    else *pos = i;
  }
  std::vector<bool> moved(match.size(), false);
  for (uint32_t i = 0; i < match.size(); ++i) moved[i] = match[i] != kNone;
  for (uint32_t i = tailIdx.empty() ? kNone : tailIdx.back(); i != kNone; i = before[i]) moved[i] = false;
  return moved;
}

}  // namespace

PixelBox PixelBox::Intersect(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelBox PixelBox::Union(const PixelBox& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

const std::vector<PixelBox>& DamageTracker::Update(std::vector<Item> items, PixelBox screen, bool everything) {
  regions_.clear();
  screen_ = screen;
  if (everything || previous_.empty()) {
    Damage(screen);
  } else {
    const auto match = Match(previous_, items);
    const auto moved = OutOfOrder(match);
    std::vector<bool> kept(previous_.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
      if (match[i] != kNone) kept[match[i]] = true;
      if (match[i] == kNone || moved[i]) Damage(items[i].bounds);
    }
    for (size_t i = 0; i < previous_.size(); ++i)
      if (!kept[i]) Damage(previous_[i].bounds);
  }
  MergeDown();
  previous_ = std::move(items);
  return regions_;
}

void DamageTracker::Damage(PixelBox box) {
  box = box.Intersect(screen_);
  if (box.Empty()) return;
  // Boxes that overlap about as much as they add are one region: one pass instead of two.
  for (size_t i = 0; i < regions_.size();) {
    const PixelBox joined = regions_[i].Union(box);
    if (regions_[i].Contains(box)) return;
    if (joined.Area() <= regions_[i].Area() + box.Area()) {
      box = joined;
      regions_.erase(regions_.begin() + std::ptrdiff_t(i));
      i = 0;
    } else {
      ++i;
    }
  }
  regions_.push_back(box);
  if (regions_.size() > kMaxRegions) MergeDown();
}

void DamageTracker::MergeDown() {
  while (regions_.size() > kMaxRegions) {
    size_t bi = 0, bj = 1;
    int64_t best = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < regions_.size(); ++i)
      for (size_t j = i + 1; j < regions_.size(); ++j) {
        const int64_t waste = regions_[i].Union(regions_[j]).Area() - regions_[i].Area() - regions_[j].Area();
        if (waste < best) best = waste, bi = i, bj = j;
      }
    regions_[bi] = regions_[bi].Union(regions_[bj]);
    regions_.erase(regions_.begin() + std::ptrdiff_t(bj));
  }
  int64_t total = 0;
  for (const auto& r : regions_) total += r.Area();
  if (regions_.size() > 1 && double(total) > kWholeScreenShare * double(screen_.Area())) regions_.assign(1, screen_);
}

}  // namespace eng
