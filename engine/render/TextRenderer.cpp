/*
 * Turns text commands into tinted, rotated texture copies. Draw and Bounds share one path: Place
 * works out the pixel size, the box in texture pixels and the landing rectangles, while Get
 * supplies the block from the cache or has Build lay it out, shrink it to its box and upload it.
 * Sharing that path keeps the bounds in step with what is drawn, and means that asking for bounds
 * can already fill the cache. Measure goes straight to the layout and leaves the cache alone.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/TextLayout.h"

namespace eng {
namespace {

constexpr size_t kMaxBlocks = 512;
constexpr size_t kMaxBytes = size_t(64) << 20;
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;     // larger text is drawn magnified
constexpr int kMaxTexture = 8192;      // what every renderer we use can hold

// Clamped first, because a value outside 0 to 1 could wrap in eight bits; 0.5 gives 128.
Uint8 Channel(float v) { return Uint8(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

// The renderer must still exist here, since destroying an SDL renderer frees its textures too.
TextRenderer::~TextRenderer() {
  for (auto& [key, block] : lru_) Release(block);
}

void TextRenderer::Release(Block& b) {
  if (b.fill) SDL_DestroyTexture(b.fill);
  if (b.outline) SDL_DestroyTexture(b.outline);
  b.fill = b.outline = nullptr;
}

TextRenderer::Block TextRenderer::Build(const Request& r) {
  Block block;
  int size = r.pixelSize;
  auto outlineAt = [&](int s) {
    // The outline shrinks with the text but not to nothing: 4 pixels at size 40 become 2 at size
    // 20, and 1 is the floor.
    return r.outlinePx > 0 ? std::max(1, int(std::lround(float(r.outlinePx) * float(s) / float(r.pixelSize)))) : 0;
  };
  // Text that overflows its box is set smaller until it fits; wrapped text re-wraps at each
  // size, so it steps down more gently.
  TextLayout layout;
  for (int attempt = 0; attempt < 16; ++attempt) {
    float boxW = float(r.boxW), boxH = float(r.boxH);
    int wrapAt = r.style->wrap && r.boxW > 0 ? std::max(1, int(boxW)) : 0;
    layout = TextLayout::Make(fonts_, *r.text, *r.style, size, wrapAt);
    // Get caches this blank block like any other, so text without a layout is not laid out again
    // while the entry lasts.
    if (layout.empty()) return block;
    int pad = 2 * outlineAt(size);
    float fitW = r.boxW > 0 && layout.width() > 0 ? boxW / float(layout.width() + pad) : 1.f;
    float fitH = r.boxH > 0 ? boxH / float(layout.height() + pad) : 1.f;
    float fit = std::min(fitW, fitH);
    if (fit >= 1 || size <= kMinPixelSize) break;
    // Smaller wrapped text has lower lines and often fewer of them, so the area it needs falls
    // roughly with the square of the size: a fit of 0.5 takes size 40 to 28 rather than 20.
    if (wrapAt > 0) fit = std::sqrt(fit);
    // Dropping at least one pixel each time keeps rounding from stalling the loop above the
    // minimum size.
    size = std::max(kMinPixelSize, std::min(size - 1, int(float(size) * fit)));
  }
  block.outlinePx = outlineAt(size);
  SDL_Surface* fill = layout.Rasterize(0);
  if (!fill) return block;
  block.w = fill->w;
  block.h = fill->h;
  if (block.w <= kMaxTexture && block.h <= kMaxTexture) {
    block.fill = SDL_CreateTextureFromSurface(renderer_, fill);
    if (block.outlinePx > 0)
      if (SDL_Surface* rim = layout.Rasterize(block.outlinePx)) {
        block.outline = SDL_CreateTextureFromSurface(renderer_, rim);
        block.bytes += size_t(rim->w) * size_t(rim->h) * 4;
        SDL_FreeSurface(rim);
      }
  }
  block.bytes += size_t(fill->w) * size_t(fill->h) * 4;
  SDL_FreeSurface(fill);
  for (SDL_Texture* t : {block.fill, block.outline})
    if (t) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
  return block;
}

// The returned reference lasts only while the block stays cached; a later call may evict it, so
// use it before asking for another.
const TextRenderer::Block& TextRenderer::Get(const Request& r) {
  const TextStyle& s = *r.style;
  std::string key = *r.text;
  key += '\0';
  key += s.language;
  key += '\0';
  // Colours and vertical alignment stay out of the key because Draw and Place apply them
  // afterwards; commands that differ only there share one block.
  for (int v : {int(s.bold), int(s.wrap), int(s.h), r.pixelSize, r.outlinePx, r.boxW, r.boxH}) {
    key += std::to_string(v);
    key += ',';
  }
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the list node without invalidating its iterator, so the index needs no
    // update.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  lru_.emplace_front(key, Build(r));
  index_[key] = lru_.begin();
  bytes_ += lru_.front().second.bytes;
  Evict();
  return lru_.front().second;
}

void TextRenderer::Evict() {
  // Never the front: it is the block about to be drawn.
  while (lru_.size() > 1 && (lru_.size() > kMaxBlocks || bytes_ > kMaxBytes)) {
    auto& [key, block] = lru_.back();
    bytes_ -= block.bytes;
    Release(block);
    // The key lives inside the list node, so the index entry has to go before pop_back destroys
    // it.
    index_.erase(key);
    lru_.pop_back();
  }
}

std::optional<TextRenderer::Placement> TextRenderer::Place(const DrawList::Command& cmd, const Letterbox& mapping) {
  const TextStyle& style = cmd.style;
  float alpha = style.color.a * cmd.alpha;
  if (cmd.text.empty() || style.size <= 0 || alpha <= 0) return std::nullopt;
  const Affine& m = cmd.transform;
  Vec2 scale = m.Scale();
  float kx = scale.x * mapping.scale, ky = scale.y * mapping.scale;  // output pixels per box unit
  if (kx <= 0 || ky <= 0) return std::nullopt;
  // With style size 20 and ky 1.5 this gives 30, so perUnit is 1.5 and a box 100 units wide
  // becomes 150 texture pixels. At ky 40 the wanted 800 is held to 512, and the rectangles below,
  // still scaled by ky, magnify the texture.
  int pixelSize = std::clamp(int(std::lround(style.size * ky)), 1, kMaxPixelSize);
  float perUnit = float(pixelSize) / style.size;  // texture pixels per box unit
  int outlinePx = style.outline > 0 ? std::max(1, int(std::lround(style.outline * perUnit))) : 0;
  Request req{&cmd.text, &style, pixelSize, outlinePx, int(std::lround(cmd.boxSize.x * perUnit)),
              int(std::lround(cmd.boxSize.y * perUnit))};
  const Block& b = Get(req);
  if (!b.fill) return std::nullopt;

  Vec2 size{float(b.w) / perUnit, float(b.h) / perUnit};  // box units
  Vec2 min = cmd.boxMin, box = cmd.boxSize;
  float x = style.h == HAlign::Left ? min.x : style.h == HAlign::Right ? min.x + box.x - size.x
                                                                       : min.x + 0.5f * (box.x - size.x);
  float y = style.v == VAlign::Top ? min.y + box.y - size.y : style.v == VAlign::Bottom ? min.y
                                                                                         : min.y + 0.5f * (box.y - size.y);
  // Only the centre goes through the full transform; SDL then turns the unrotated rectangle about
  // that same point.
  Vec2 centre = mapping.CanvasToPixel(m.Apply({x + 0.5f * size.x, y + 0.5f * size.y}));
  auto rect = [&](float grow) {
    float w = (size.x + 2 * grow) * kx, h = (size.y + 2 * grow) * ky;
    return SDL_FRect{centre.x - 0.5f * w, centre.y - 0.5f * h, w, h};
  };
  // The rim uses the block's own outline, which Build may have shrunk, not the style's. The angle
  // is negated because canvas y runs up and output y runs down.
  return Placement{&b, rect(0), rect(float(b.outlinePx) / perUnit), -m.RotationDeg()};
}

int TextRenderer::Draw(const DrawList::Command& cmd, const Letterbox& mapping) {
  const auto place = Place(cmd, mapping);
  if (!place) return 0;
  auto blit = [&](SDL_Texture* t, const SDL_FRect& dst, Color c) {
    // Tint and alpha stay set on a cached texture that other commands may share, so they are set
    // before every copy.
    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(t, Channel(c.a * cmd.alpha));
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, place->angle, nullptr, SDL_FLIP_NONE);
  };
  // The outline goes down first so that the fill lands on top of it.
  if (place->block->outline) blit(place->block->outline, place->outline, cmd.style.outlineColor);
  blit(place->block->fill, place->fill, cmd.style.color);
  return place->block->outline ? 2 : 1;
}

std::optional<SDL_FRect> TextRenderer::Bounds(const DrawList::Command& cmd, const Letterbox& mapping) {
  const auto place = Place(cmd, mapping);
  if (!place) return std::nullopt;
  const SDL_FRect& r = place->block->outline ? place->outline : place->fill;
  // The turned rectangle's corners around its centre.
  const float cx = r.x + 0.5f * r.w, cy = r.y + 0.5f * r.h;
  const float rad = float(place->angle) * kPi / 180.f, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
  // A 100 by 20 rectangle turned 90 degrees has c = 0 and s = 1, giving half sizes 10 and 50.
  const float hw = 0.5f * (r.w * c + r.h * s), hh = 0.5f * (r.w * s + r.h * c);
  return SDL_FRect{cx - hw, cy - hh, 2 * hw, 2 * hh};
}

Vec2 TextRenderer::Measure(const std::string& utf8, const TextStyle& style) {
  if (utf8.empty() || style.size <= 0) return {};
  // Measured at the canvas's own resolution, so layout does not change with the window.
  int pixelSize = std::clamp(int(std::lround(style.size)), 1, kMaxPixelSize);
  TextLayout layout = TextLayout::Make(fonts_, utf8.substr(0, utf8.find('\n')), style, pixelSize, 0);
  if (layout.empty()) return {};
  // Undoes the rounding to whole pixels: size 20.4 is laid out at 20 and scaled back by 1.02.
  float perPixel = style.size / float(pixelSize);
  return {float(layout.firstLineWidth()) * perPixel + 2 * style.outline,
          float(layout.lineHeight()) * perPixel + 2 * style.outline};
}

}  // namespace eng
