#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

namespace eng {

/// Pixels kept by the CPU that a draw list can show (paint canvases): 8-bit RGBA,
/// non-premultiplied, rows from the top as textures hold them. `id` names the image for the
/// renderer's texture cache and `version` changes with every edit, so the renderer uploads
/// an image again only when it changed.
class PixelImage {
 public:
  PixelImage(int width, int height)
      : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height),
        rgba_(size_t(width_) * size_t(height_) * 4, 0), id_(NextId()) {}

  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  const uint8_t* data() const { return rgba_.data(); }
  /// Writable pixels; call Touch() after changing them.
  uint8_t* data() { return rgba_.data(); }
  void Touch() { ++version_; }

 private:
  static uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
  }
  int width_, height_;
  std::vector<uint8_t> rgba_;
  uint64_t id_;
  uint64_t version_ = 1;
};

}  // namespace eng
