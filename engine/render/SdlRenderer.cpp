#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// The bars around a letterboxed canvas.
constexpr SDL_Color kBarColor{12, 12, 16, 255};

Uint8 Channel(float v) { return Uint8(std::lround(Clamp01(v) * 255.f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{};
  if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
  return r;
}

}  // namespace

// --- construction

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
    : window_(window), renderer_(renderer), surface_(surface), text_(std::make_unique<TextRenderer>(renderer)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  text_.reset();  // its textures belong to the renderer
  for (auto& t : targets_) SDL_DestroyTexture(t.texture);
  for (auto& [id, e] : pixelTextures_) SDL_DestroyTexture(e.texture);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
  if (!window) return nullptr;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) {
    Log::Warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) return nullptr;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(int width, int height) {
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
  int w = 1, h = 1;
  if (window) SDL_GetWindowSize(window, &w, &h);
  return CreateHeadless(w, h);
}

// --- mapping

void SdlRenderer::OutputSize(int& w, int& h) const {
  w = h = 1;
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
  float fx = winW > 0 ? float(outW) / float(winW) : 1.f, fy = winH > 0 ? float(outH) / float(winH) : 1.f;
  return Letterbox::Fit(outW, outH, Engine::CanvasSize()).PixelToCanvas({float(px) * fx, float(py) * fy});
}

Vec2 SdlRenderer::MeasureText(const std::string& utf8, const TextStyle& style) { return text_->Measure(utf8, style); }

// --- drawing

void SdlRenderer::Draw(const DrawList& list, Color clear) {
  SDL_SetRenderTarget(renderer_, nullptr);
  Letterbox mapping = Mapping();
  auto view = mapping.View();
  SDL_Rect bounds{view.x, view.y, view.w, view.h};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(renderer_);
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &bounds);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  DropStalePixelTextures();
  Replay(list, mapping, bounds);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::Replay(const DrawList& list, const Letterbox& mapping, const SDL_Rect& bounds) {
  SDL_RenderSetClipRect(renderer_, &bounds);
  bool hidden = false;  // inside an empty clip
  for (const auto& cmd : list.commands()) {
    switch (cmd.kind) {
      case DrawList::Kind::Triangles:
        if (!hidden) DrawTriangles(list, cmd, mapping);
        break;
      case DrawList::Kind::Text:
        if (!hidden) text_->Draw(cmd, mapping);
        break;
      case DrawList::Kind::Clip: {
        auto px = mapping.ToPixels(cmd.boxMin, cmd.boxSize);
        SDL_Rect clip = Intersect(SDL_Rect{px.x, px.y, px.w, px.h}, bounds);
        hidden = clip.w <= 0 || clip.h <= 0;
        if (!hidden) SDL_RenderSetClipRect(renderer_, &clip);
        break;
      }
      case DrawList::Kind::Unclip:
        hidden = false;
        SDL_RenderSetClipRect(renderer_, &bounds);
        break;
      case DrawList::Kind::Target:  // the list never records one; targets are drawn as textured triangles
        break;
    }
  }
}

void SdlRenderer::DrawTriangles(const DrawList& list, const DrawList::Command& cmd, const Letterbox& mapping) {
  const auto& verts = list.vertices();
  if (cmd.count == 0 || size_t(cmd.first) + cmd.count > verts.size()) return;
  SDL_Texture* texture = nullptr;
  if (cmd.pixels) {
    texture = PixelTexture(cmd.pixels);
    if (!texture) return;
  } else if (cmd.texture >= 0) {
    if (size_t(cmd.texture) >= targets_.size()) return;
    texture = targets_[size_t(cmd.texture)].texture;
  }
  scratch_.resize(cmd.count);
  for (uint32_t i = 0; i < cmd.count; ++i) {
    const Vertex& v = verts[cmd.first + i];
    Vec2 p = mapping.CanvasToPixel(v.pos);
    // Texture rows run top-down, our uv bottom-up.
    scratch_[i] = {{p.x, p.y}, ToSdl(v.color), {v.uv.x, 1.f - v.uv.y}};
  }
  SDL_RenderGeometry(renderer_, texture, scratch_.data(), int(cmd.count), nullptr, 0);
}

SDL_Texture* SdlRenderer::PixelTexture(const std::shared_ptr<const PixelImage>& image) {
  PixelTextureEntry& e = pixelTextures_[image->id()];
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image->width(),
                                  image->height());
    if (!e.texture) {
      pixelTextures_.erase(image->id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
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
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

void SdlRenderer::Present() {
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
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target);
  bool ok = SDL_RenderReadPixels(renderer_, rect, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  if (!ok) pixels.clear();
  return pixels;
}

std::vector<uint8_t> SdlRenderer::ReadPixels(int& width, int& height) {
  auto view = Mapping().View();
  SDL_Rect rect{view.x, view.y, view.w, view.h};
  auto pixels = ReadTarget(nullptr, &rect);
  width = pixels.empty() ? 0 : rect.w;
  height = pixels.empty() ? 0 : rect.h;
  return pixels;
}

bool SdlRenderer::SavePng(const std::string& path) {
  int w = 0, h = 0;
  auto pixels = ReadPixels(w, h);
  if (pixels.empty()) return false;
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
  return int(targets_.size() - 1);
}

void SdlRenderer::DrawIntoTarget(int target, const DrawList& list) {
  if (target < 0 || size_t(target) >= targets_.size()) return;
  const Target& t = targets_[size_t(target)];
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t.texture);
  Replay(list, Letterbox::Identity(t.w, t.h), SDL_Rect{0, 0, t.w, t.h});
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, previous);
}

float SdlRenderer::TargetCoverage(int target, Color c, float tolerance) {
  if (target < 0 || size_t(target) >= targets_.size()) return 0;
  auto pixels = ReadTarget(targets_[size_t(target)].texture, nullptr);
  if (pixels.empty()) return 0;
  const int want[4] = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
  const int tol = int(std::lround(Clamp01(tolerance) * 255.f));
  size_t hits = 0, n = pixels.size() / 4;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &pixels[i * 4];
    bool near = true;
    for (int k = 0; k < 4 && near; ++k) near = std::abs(int(p[k]) - want[k]) <= tol;
    hits += near;
  }
  return float(hits) / float(n);
}

}  // namespace eng
