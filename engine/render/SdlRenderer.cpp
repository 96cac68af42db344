/*
 * Draws frames with SDL from a draw list and keeps the result in a canvas texture between frames.
 * Draw cuts the list into clipped items, each with a hash; the damage tracker turns the hashes
 * into regions, and each region is cleared and painted again before the canvas is copied to the
 * output. The items live in items_, so preparing must come before growing a region or painting it,
 * and each call to Prepare replaces what the last one left. Targets are painted by the same steps
 * without the tracker, and read-back for screenshots and coverage goes through ReadTarget.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "engine/base/Hash.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// The bars around a letterboxed canvas.
constexpr SDL_Color kBarColor{12, 12, 16, 255};

/// A colour channel in 0..1 to 0..255, rounded half up as lround does; a frame converts every
/// vertex's colour, so it adds the half in double, where it is exact, instead of calling lround.
/// Nothing that is not a number counts as 0.
Uint8 Channel(float v) {
  // A value that is not a number fails the first comparison and becomes 0; 2 is held to 1 and
  // gives 255.
  const float x = (v > 0 ? (v < 1 ? v : 1.f) : 0.f) * 255.f;
  // For 0.5 the product is 127.5, the sum 128, and the result 128.
  return Uint8(int(double(x) + 0.5));
}
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace

// --- construction

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
    : window_(window), renderer_(renderer), surface_(surface), text_(std::make_unique<TextRenderer>(renderer)) {
  // Triangles without a texture take their blend mode from the renderer, so code that changes it
  // for a while has to set it back, as Repaint does.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // SDL keeps the bare pointer to this object, so the destructor has to remove the watch with the
  // same function and pointer.
  SDL_AddEventWatch(&SdlRenderer::WatchResets, this);
}

SdlRenderer::~SdlRenderer() {
  // The watch goes first, so no reset event can reach an object that is being taken apart.
  SDL_DelEventWatch(&SdlRenderer::WatchResets, this);
  text_.reset();  // its textures belong to the renderer
  // SDL frees a renderer's remaining textures along with it, so they are destroyed while it still
  // exists. The surface goes last because the software renderer draws into it.
  if (canvas_) SDL_DestroyTexture(canvas_);
  for (auto& t : targets_) SDL_DestroyTexture(t.texture);
  for (auto& [id, e] : pixelTextures_) SDL_DestroyTexture(e.texture);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
  if (!window) return nullptr;
  // The index -1 lets SDL take the first driver that offers the flags asked for. A failure here is
  // not final: the software renderer is tried next, without vsync.
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) {
    Log::Warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) return nullptr;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(int width, int height) {
  // Sizes below 1 are raised to 1. The surface passes to the new object, which frees it; until
  // then each failure here has to free it itself.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, r, s));
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
  auto r = SdlRenderer::ForSurface(width, height);
  if (!r) Log::Error(std::string("cannot create the headless renderer: ") + SDL_GetError());
  return r;
}

std::unique_ptr<Renderer> Renderer::CreateWindowed(SDL_Window* window) {
  if (auto r = SdlRenderer::ForWindow(window)) return r;
  // The run loop maps input through the renderer, so there must be one: draw off screen.
  Log::Error(std::string("cannot draw into the window: ") + SDL_GetError());
  // A null window leaves the size at 1 by 1. The renderer made here has no window_, so Present
  // does nothing and WindowToCanvas takes its arguments as output pixels.
  int w = 1, h = 1;
  if (window) SDL_GetWindowSize(window, &w, &h);
  return CreateHeadless(w, h);
}

// --- mapping

void SdlRenderer::OutputSize(int& w, int& h) const {
  w = h = 1;
  // The surface's size stands in only when SDL cannot tell the output size, and only the headless
  // renderer has a surface.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 && surface_) {
    w = surface_->w;
    h = surface_->h;
  }
}

Letterbox SdlRenderer::Mapping() const {
  int w, h;
  OutputSize(w, h);
  return Letterbox::Fit(w, h, Engine::CanvasSize());
}

Vec2 SdlRenderer::WindowToCanvas(int px, int py) const {
  int outW, outH;
  OutputSize(outW, outH);
  // Window events come in window points; on a high-density display a point is several pixels.
  int winW = outW, winH = outH;
  if (window_) SDL_GetWindowSize(window_, &winW, &winH);
  // A window 800 points wide with an output of 1600 pixels gives fx = 2, so an event at 100 lies
  // at output pixel 200. A window size of 0 gives a factor of 1 instead of a division by zero.
  float fx = winW > 0 ? float(outW) / float(winW) : 1.f, fy = winH > 0 ? float(outH) / float(winH) : 1.f;
  return Letterbox::Fit(outW, outH, Engine::CanvasSize()).PixelToCanvas({float(px) * fx, float(py) * fy});
}

Vec2 SdlRenderer::MeasureText(const std::string& utf8, const TextStyle& style) { return text_->Measure(utf8, style); }

// --- drawing

namespace {

// A PixelBox holds edges and an SDL_Rect holds sizes: the box 10, 20, 30, 50 becomes a rectangle
// at 10, 20 that is 20 wide and 30 high.
SDL_Rect ToRect(const PixelBox& b) { return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }
PixelBox ToBox(const Letterbox::PixelRect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }

/// The whole pixels a box of finite output coordinates can touch, a pixel more each way for
/// the rasteriser's rounding and the texture filter's reach.
PixelBox Cover(float x0, float y0, float x1, float y1) {
  // The clamp keeps the conversion to int in range for very large coordinates. A span from 3.2 to
  // 7.5 becomes 2 to 9: rounded outwards to 3 and 8, then one pixel more each way.
  auto lo = [](float v) { return int(std::floor(std::clamp(v, -1e7f, 1e7f))) - 1; };
  auto hi = [](float v) { return int(std::ceil(std::clamp(v, -1e7f, 1e7f))) + 1; };
  return {lo(x0), lo(y0), hi(x1), hi(y1)};
}

/// As Cover, but a box with a corner that is not a finite number may touch anything (its
/// item's clip then bounds it).
PixelBox SafeCover(float x0, float y0, float x1, float y1) {
  const bool finite = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
  // Half of each limit is the most that still works here: the width x1 - x0 comes to exactly
  // INT_MAX and does not overflow.
  constexpr PixelBox kEverywhere{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
  return finite ? Cover(x0, y0, x1, y1) : kEverywhere;
}

/// The pixels a canvas box can touch; the mapping keeps order along each axis (flipping y).
PixelBox CanvasCover(const Letterbox& mapping, Vec2 lo, Vec2 hi) {
  const Vec2 topLeft = mapping.CanvasToPixel({lo.x, hi.y}), bottomRight = mapping.CanvasToPixel({hi.x, lo.y});
  return SafeCover(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

/// The pixels some canvas vertices can touch.
PixelBox VertexCover(const Letterbox& mapping, const Vertex* v, uint32_t n) {
  // Needs at least one vertex, since the box starts from the first. Prepare only passes ranges
  // that are not empty.
  Vec2 lo = v[0].pos, hi = v[0].pos;
  for (uint32_t i = 1; i < n; ++i) {
    lo = {std::min(lo.x, v[i].pos.x), std::min(lo.y, v[i].pos.y)};
    hi = {std::max(hi.x, v[i].pos.x), std::max(hi.y, v[i].pos.y)};
  }
  return CanvasCover(mapping, lo, hi);
}

/// Everything about a text command that decides its pixels.
uint64_t TextHash(const DrawList::Command& cmd) {
  // The hash is what tells the tracker that a text changed. A new property that alters how a text
  // looks has to be mixed in here, or the old pixels stay on the canvas.
  const TextStyle& s = cmd.style;
  uint64_t h = HashBytes(3, cmd.text.data(), cmd.text.size());
  h = HashBytes(h, s.language.data(), s.language.size());
  for (float f : {s.size, s.outline, cmd.alpha, cmd.boxMin.x, cmd.boxMin.y, cmd.boxSize.x, cmd.boxSize.y})
    HashMix(h, f);
  for (const Color& c : {s.color, s.outlineColor}) HashMix(h, c);
  for (int i : {int(s.h), int(s.v), int(s.bold), int(s.wrap)}) HashMix(h, i);
  HashMix(h, cmd.transform);
  return h;
}

/// Whether a triangle reaches into a canvas box (a non-finite corner reaches nowhere): its
/// box must meet the box, and no edge may have the whole box on its outer side. The long thin
/// triangles of a big shape's fan often pass the first test alone.
bool Reaches(const Vertex* t, Vec2 lo, Vec2 hi) {
  const Vec2 a = t[0].pos, b = t[1].pos, c = t[2].pos;
  if (!(std::max({a.x, b.x, c.x}) >= lo.x && std::min({a.x, b.x, c.x}) <= hi.x &&
        std::max({a.y, b.y, c.y}) >= lo.y && std::min({a.y, b.y, c.y}) <= hi.y))
    return false;
  // The sign of turn is the triangle's winding. Multiplying by it below makes a negative product
  // mean "outside" for either winding. With turn at 0 the triangle has no inner side to test, so
  // it is kept.
  const float turn = Vec2::Cross(b - a, c - a);
  if (turn == 0) return true;
  const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  const Vec2 edges[3][2] = {{a, b}, {b, c}, {c, a}};
  for (const auto& [from, to] : edges) {
    bool allOutside = true;
    // Take the triangle (0,0), (10,0), (0,10) and the box from (8,8) to (9,9). The bounding boxes
    // meet, but all four corners lie beyond the edge from b to c, so the triangle is dropped. A
    // corner exactly on an edge gives 0 and does not count as outside.
    for (const Vec2& k : corners) allOutside = allOutside && Vec2::Cross(to - from, k - from) * turn < 0;
    if (allOutside) return false;
  }
  return true;
}

}  // namespace

Renderer::Sent SdlRenderer::Draw(const DrawList& list, Color clear) {
  Sent sent;
  int w, h;
  OutputSize(w, h);
  const Letterbox mapping = Mapping();
  const PixelBox output{0, 0, w, h}, canvas = ToBox(mapping.View()).Intersect(output);
  const bool fresh = EnsureCanvas(w, h);
  DropStalePixelTextures();
  // Fills items_, which TakeWholeTexts and Paint read below.
  auto hashes = Prepare(list, mapping, canvas);
  // The item hashes do not include the clear colour, so a change of it has to force a full repaint
  // here. The lost flag must be read before the next line resets it.
  const bool everything = fresh || canvasLost_ || !(clear == lastClear_);
  canvasLost_ = false;
  lastClear_ = clear;
  // Without a canvas (a renderer that cannot draw into textures) every frame is drawn whole.
  const std::vector<PixelBox> whole{output};
  // Without a canvas the tracker is not updated and its record goes stale. That does no harm,
  // because the frame that gets a new canvas has fresh set and repaints everything.
  const auto& regions = canvas_ ? damage_.Update(std::move(hashes), output, everything) : whole;
  // A null canvas_ selects the output itself, so the same loop then paints straight to it.
  SDL_SetRenderTarget(renderer_, canvas_);
  for (const PixelBox& region : regions)
    Repaint(list, mapping, TakeWholeTexts(list, region).Intersect(output), canvas, ToSdl(clear), sent);
  SDL_SetRenderTarget(renderer_, nullptr);
  // When painting went straight to the output, the clip of the last item would otherwise still be
  // set there.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (canvas_) {
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    sent.vertices += 4;
    ++sent.calls;
  }
  return sent;
}

void SdlRenderer::Repaint(const DrawList& list, const Letterbox& mapping, PixelBox region, PixelBox canvas,
                          SDL_Color clear, Sent& sent) {
  auto fill = [&](const PixelBox& box, SDL_Color c) {
    if (box.Empty()) return;
    SDL_Rect r = ToRect(box);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &r);
    sent.vertices += 4;
    ++sent.calls;
  };
  SDL_Rect clip = ToRect(region);
  SDL_RenderSetClipRect(renderer_, &clip);
  // Without blending the fills replace what the last frame left, even when the clear colour is
  // translucent. It also means that a pixel lying in two regions is started afresh each time, not
  // blended twice.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // The bars are filled over the whole region first and the canvas part is then filled over them,
  // so the bars need no rectangles of their own.
  if (!canvas.Contains(region)) fill(region, kBarColor);
  fill(region.Intersect(canvas), clear);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Paint(list, mapping, region, sent);
}

PixelBox SdlRenderer::TakeWholeTexts(const DrawList& list, PixelBox region) const {
  // Growing for one text can make the region touch another, so the passes repeat until one changes
  // nothing. With a region of 0 to 10 and texts at 8 to 30 and 25 to 40, it grows to 30 and then
  // to 40. The loop ends because each growth takes in at least one more text, and a text inside is
  // not counted again.
  for (bool grew = true; grew;) {
    grew = false;
    for (const Item& item : items_)
      if (list.commands()[item.command].kind == DrawList::Kind::Text && item.bounds.Overlaps(region) &&
          !region.Contains(item.bounds)) {
        region = region.Union(item.bounds);
        grew = true;
      }
  }
  return region;
}

bool SdlRenderer::EnsureCanvas(int w, int h) {
  if (canvasW_ == w && canvasH_ == h) return false;  // also when it could not be made at this size
  if (canvas_) SDL_DestroyTexture(canvas_);
  // The size is stored before the texture is made, so a failure is not tried again, or logged
  // again, until the output size changes.
  canvasW_ = w;
  canvasH_ = h;
  canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!canvas_) {
    Log::Warning(std::string("no canvas texture, every frame is drawn whole: ") + SDL_GetError());
    return true;
  }
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
  return true;
}

int SdlRenderer::WatchResets(void* self, SDL_Event* event) {
  // Only a flag is set here; the next Draw acts on it and repaints the whole canvas. SDL ignores
  // the value an event watch returns.
  if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
    static_cast<SdlRenderer*>(self)->canvasLost_ = true;
  return 0;
}

std::vector<DamageTracker::Item> SdlRenderer::Prepare(const DrawList& list, const Letterbox& mapping, PixelBox bounds) {
  items_.clear();
  std::vector<DamageTracker::Item> hashes;
  auto add = [&](uint32_t command, uint32_t first, uint32_t count, const PixelBox& clip, PixelBox box, uint64_t hash) {
    // An item whose box is empty after clipping gets neither an entry nor a hash, so items_ and
    // hashes stay in step.
    box = box.Intersect(clip);
    if (box.Empty()) return;
    // The same shape under another clip shows other pixels, so the clip is part of the hash.
    HashMix(hash, clip);
    items_.push_back({command, first, count, clip, box});
    hashes.push_back({hash, box});
  };
  const auto& verts = list.vertices();
  const auto& marks = list.items();
  // The mark only moves forward and is not reset between commands, so this relies on items and
  // triangle commands both coming in order of their vertices.
  size_t mark = 0;
  PixelBox clip = bounds;
  const auto& cmds = list.commands();
  for (uint32_t ci = 0; ci < cmds.size(); ++ci) {
    const DrawList::Command& cmd = cmds[ci];
    switch (cmd.kind) {
      case DrawList::Kind::Clip:
        // Clips do not nest: a new one replaces the last and is cut only to the bounds.
        clip = ToBox(mapping.ToPixels(cmd.boxMin, cmd.boxSize)).Intersect(bounds);
        break;
      case DrawList::Kind::Unclip:
        clip = bounds;
        break;
      case DrawList::Kind::Text:
        if (auto r = text_->Bounds(cmd, mapping))
          add(ci, 0, 0, clip, SafeCover(r->x, r->y, r->x + r->w, r->y + r->h), TextHash(cmd));
        break;
      case DrawList::Kind::Triangles: {
        const uint32_t end = cmd.first + cmd.count;
        // The last test catches a sum that wraps: 4294967290 + 12 gives 6 in 32 bits, which would
        // pass the size check.
        if (cmd.count == 0 || end > verts.size() || end < cmd.first) break;
        // TextureKey and DrawTriangles index targets_ without a check and rely on this one. A
        // negative index means no texture.
        if (!cmd.pixels && cmd.texture >= 0 && size_t(cmd.texture) >= targets_.size()) break;
        const uint64_t texture = TextureKey(cmd);
        // The command's vertices cut at the items that begin inside it.
        for (uint32_t from = cmd.first; from < end;) {
          while (mark + 1 < marks.size() && marks[mark + 1].first <= from) ++mark;
          const DrawList::Item* item = mark < marks.size() && marks[mark].first <= from ? &marks[mark] : nullptr;
          // With items starting at vertices 0 and 12, a command over 0 to 30 is cut into 0 to 12
          // and 12 to 30.
          const uint32_t to = mark + 1 < marks.size() && marks[mark + 1].first < end ? marks[mark + 1].first : end;
          const auto [hash, box] = Describe(list, mapping, item, from, to, texture);
          add(ci, from, to - from, clip, box, hash);
          from = to;
        }
        break;
      }
      case DrawList::Kind::Target:  // the list never records one; targets are drawn as textured triangles
        break;
    }
  }
  return hashes;
}

std::pair<uint64_t, PixelBox> SdlRenderer::Describe(const DrawList& list, const Letterbox& mapping,
                                                    const DrawList::Item* item, uint32_t from, uint32_t to,
                                                    uint64_t texture) {
  uint64_t hash = texture;
  if (item && item->identity) {
    // A cached picture: what it is and where its box lies, without reading its vertices.
    HashMix(hash, item->identity);
    // A picture can be spread over several commands. The offset into it tells its parts apart, and
    // stays the same when the picture only moves to another place in the vertex list.
    HashMix(hash, from - item->first);
    return {hash, CanvasCover(mapping, item->lo, item->hi)};
  }
  const Vertex* v = &list.vertices()[from];
  // The bytes include the positions, so a shape that moved gets a new hash as well as a new box.
  return {HashBytes(hash, v, size_t(to - from) * sizeof(Vertex)), VertexCover(mapping, v, to - from)};
}

uint64_t SdlRenderer::TextureKey(const DrawList::Command& cmd) const {
  uint64_t h = 0;
  if (cmd.pixels) {
    HashMix(h, cmd.pixels->id());
    // Pixels edited without a call to Touch() keep the same key, so the shapes showing them are
    // not seen as changed.
    HashMix(h, cmd.pixels->version());
  } else if (cmd.texture >= 0) {
    HashMix(h, cmd.texture);
    HashMix(h, targets_[size_t(cmd.texture)].generation);
  }
  return h;
}

void SdlRenderer::Paint(const DrawList& list, const Letterbox& mapping, PixelBox region, Sent& sent) {
  // Empty at first, so the first item drawn sets its clip whatever was set before; after that SDL
  // is only called when the clip differs. Items are painted in list order, later ones over earlier
  // ones.
  std::optional<PixelBox> scissor;
  for (const Item& item : items_) {
    if (!item.bounds.Overlaps(region)) continue;
    const PixelBox clip = item.clip.Intersect(region);
    if (scissor != clip) {
      SDL_Rect r = ToRect(clip);
      SDL_RenderSetClipRect(renderer_, &r);
      scissor = clip;
    }
    const DrawList::Command& cmd = list.commands()[item.command];
    if (cmd.kind == DrawList::Kind::Text) {
      const int copies = text_->Draw(cmd, mapping);
      sent.vertices += size_t(4 * copies);
      sent.calls += size_t(copies);
    } else {
      DrawTriangles(list, cmd, item, mapping, region, sent);
    }
  }
}

void SdlRenderer::DrawTriangles(const DrawList& list, const DrawList::Command& cmd, const Item& item,
                                const Letterbox& mapping, PixelBox region, Sent& sent) {
  SDL_Texture* texture = nullptr;
  if (cmd.pixels) {
    texture = PixelTexture(cmd.pixels);
    // With no texture the shape is left out rather than drawn in plain vertex colours.
    if (!texture) return;
  } else if (cmd.texture >= 0) {
    texture = targets_[size_t(cmd.texture)].texture;
  }
  // Only the triangles that reach into the region: the clip would cut the others away. They
  // are picked in canvas space, before anything is mapped.
  const bool cut = !region.Contains(item.bounds);
  // Output rows run down and canvas y runs up, so the region's bottom edge y1 gives the lower
  // corner a. The margin of 2 pixels keeps triangles that only touch the region's rim: columns 100
  // to 200 are tested as 98 to 202.
  const Vec2 a = mapping.PixelToCanvas({float(region.x0 - 2), float(region.y1 + 2)});
  const Vec2 b = mapping.PixelToCanvas({float(region.x1 + 2), float(region.y0 - 2)});
  const Vertex* v = &list.vertices()[item.first];
  scratch_.clear();
  Color lastColour = Color::White();
  // White and its converted value start as a matching pair, so the first vertex can already use
  // the stored colour.
  SDL_Color lastSdl = ToSdl(lastColour);
  // Vertices left over after the last full triangle are not drawn: of 7, the first 6 make two
  // triangles.
  for (uint32_t i = 0; i + 3 <= item.count; i += 3) {
    if (cut && !Reaches(v + i, a, b)) continue;
    SDL_Vertex t[3];
    for (int k = 0; k < 3; ++k) {
      const Vertex& in = v[i + uint32_t(k)];
      const Vec2 p = mapping.CanvasToPixel(in.pos);
      // Shapes repeat their colours from vertex to vertex: convert each run once.
      if (!(in.color == lastColour)) {
        lastColour = in.color;
        lastSdl = ToSdl(in.color);
      }
      // Texture rows run top-down, our uv bottom-up.
      t[k] = {{p.x, p.y}, lastSdl, {in.uv.x, 1.f - in.uv.y}};
    }
    scratch_.insert(scratch_.end(), t, t + 3);
  }
  if (scratch_.empty()) return;
  SDL_RenderGeometry(renderer_, texture, scratch_.data(), int(scratch_.size()), nullptr, 0);
  sent.vertices += scratch_.size();
  ++sent.calls;
}

SDL_Texture* SdlRenderer::PixelTexture(const std::shared_ptr<const PixelImage>& image) {
  // A missing image gets a new entry with version 0. Images start at version 1, so a new texture
  // always receives its pixels below.
  PixelTextureEntry& e = pixelTextures_[image->id()];
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image->width(),
                                  image->height());
    if (!e.texture) {
      // Leaving the empty entry out means the next draw tries again. The reference e must not be
      // used after this.
      pixelTextures_.erase(image->id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    // Held weakly, so the cache does not keep an image alive; DropStalePixelTextures frees the
    // texture once the image is gone.
    e.image = image;
  }
  if (e.version != image->version()) {
    SDL_UpdateTexture(e.texture, nullptr, image->data(), image->width() * 4);
    e.version = image->version();
  }
  return e.texture;
}

void SdlRenderer::DropStalePixelTextures() {
  std::erase_if(pixelTextures_, [](const auto& item) {
    if (!item.second.image.expired()) return false;
    // The map holds bare pointers, so erasing an entry would not free its texture.
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

void SdlRenderer::Present() {
  // Only a window has something to show; headless pixels are read back instead.
  if (window_) SDL_RenderPresent(renderer_);
}

// --- read back

std::vector<uint8_t> SdlRenderer::ReadTarget(SDL_Texture* target, const SDL_Rect* rect) {
  int w = 0, h = 0;
  if (rect) {
    w = rect->w;
    h = rect->h;
  } else if (target) {
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  } else {
    OutputSize(w, h);
  }
  std::vector<uint8_t> pixels(size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 4);
  if (pixels.empty()) return pixels;
  // Reading works on the current target, so the caller's target is put back afterwards, also when
  // the read fails.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target);
  bool ok = SDL_RenderReadPixels(renderer_, rect, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  // An empty result is how callers learn of a failure; otherwise they would take the zeroed buffer
  // for a black picture.
  if (!ok) pixels.clear();
  return pixels;
}

std::vector<uint8_t> SdlRenderer::ReadPixels(int& width, int& height) {
  auto view = Mapping().View();
  // Only the view is read, so the bars around the canvas are not in the picture.
  SDL_Rect rect{view.x, view.y, view.w, view.h};
  // The canvas holds the last frame as drawn; what the output holds after presenting is undefined.
  auto pixels = ReadTarget(canvas_, &rect);
  width = pixels.empty() ? 0 : rect.w;
  height = pixels.empty() ? 0 : rect.h;
  return pixels;
}

bool SdlRenderer::SavePng(const std::string& path) {
  int w = 0, h = 0;
  auto pixels = ReadPixels(w, h);
  if (pixels.empty()) return false;
  // The surface uses the memory of pixels without copying it, so the vector has to outlive the
  // surface.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// --- render targets

int SdlRenderer::CreateTarget(int width, int height, Color clear) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     std::max(width, 1), std::max(height, 1));
  if (!t) {
    Log::Error(std::string("cannot create a render target: ") + SDL_GetError());
    return -1;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t);
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  targets_.push_back({t, std::max(width, 1), std::max(height, 1)});
  // The index is the handle callers keep. Targets are only ever appended, so it stays valid as
  // long as the renderer.
  return int(targets_.size() - 1);
}

void SdlRenderer::DrawIntoTarget(int target, const DrawList& list) {
  if (target < 0 || size_t(target) >= targets_.size()) return;
  Target& t = targets_[size_t(target)];
  // The generation goes into TextureKey, so shapes showing this target get a new hash and the next
  // Draw repaints them.
  ++t.generation;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t.texture);
  const Letterbox mapping = Letterbox::Identity(t.w, t.h);
  const PixelBox all{0, 0, t.w, t.h};
  // The hashes are not needed, as the whole list is painted. Nothing is cleared first, so each
  // call adds to what the target already holds.
  Prepare(list, mapping, all);
  Sent unused;
  Paint(list, mapping, all, unused);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, previous);
}

float SdlRenderer::TargetCoverage(int target, Color c, float tolerance) {
  if (target < 0 || size_t(target) >= targets_.size()) return 0;
  auto pixels = ReadTarget(targets_[size_t(target)].texture, nullptr);
  if (pixels.empty()) return 0;
  const int want[4] = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
  // A tolerance of 0.2 allows each channel to be off by 51. Alpha is compared like the colours.
  const int tol = int(std::lround(Clamp01(tolerance) * 255.f));
  size_t hits = 0, n = pixels.size() / 4;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &pixels[i * 4];
    bool near = true;
    // Both sides are int, so 10 against 250 gives -240 and a distance of 240 instead of wrapping
    // round. The loop stops at the first channel that is too far off.
    for (int k = 0; k < 4 && near; ++k) near = std::abs(int(p[k]) - want[k]) <= tol;
    hits += near;
  }
  return float(hits) / float(n);
}

}  // namespace eng
