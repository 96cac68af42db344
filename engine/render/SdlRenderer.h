#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/render/DamageTracker.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

namespace eng {

/// The renderer on SDL's 2D API: triangles through SDL_RenderGeometry, text through the text
/// cache, render targets as target textures. A window gets SDL's accelerated renderer; the
/// headless backend draws with the software renderer into a surface, which needs no display.
///
/// Frames are painted into a canvas texture the size of the output that is kept between
/// frames; a frame repaints only the regions where its drawing differs from the last one
/// (DamageTracker) and then copies the canvas out. Most screens change in small places, and a
/// software rasteriser spends its time filling pixels, so a still screen costs one copy.
class SdlRenderer final : public Renderer {
 public:
  /// Null when SDL cannot make a renderer for the window.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
  static std::unique_ptr<SdlRenderer> ForSurface(int width, int height);
  ~SdlRenderer() override;

  float UnitsPerPixel() const override { return Mapping().UnitsPerPixel(); }
  Sent Draw(const DrawList& list, Color clear) override;
  void Present() override;
  bool SavePng(const std::string& path) override;
  Vec2 WindowToCanvas(int px, int py) const override;
  Vec2 MeasureText(const std::string& utf8, const TextStyle& style) override;

  int CreateTarget(int width, int height, Color clear) override;
  void DrawIntoTarget(int target, const DrawList& list) override;
  float TargetCoverage(int target, Color c, float tolerance) override;

  /// Where the canvas sits in the output now (the window may have been resized).
  Letterbox Mapping() const;
  /// The RGBA pixels of what was drawn, row by row from the top; empty if they cannot be read.
  std::vector<uint8_t> ReadPixels(int& width, int& height);

 private:
  SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface);
  void OutputSize(int& w, int& h) const;
  /// A shape, a cached picture or a text of the list, ready to draw: its command, its range of
  /// the list's vertices (triangles), the clip it is drawn in and the pixels it can touch.
  struct Item {
    uint32_t command = 0;
    uint32_t first = 0, count = 0;
    PixelBox clip, bounds;
  };
  /// Cuts the list into items clipped to `bounds` (output pixels), with the hash of each for
  /// the damage tracker.
  std::vector<DamageTracker::Item> Prepare(const DrawList& list, const Letterbox& mapping, PixelBox bounds);
  /// The hash and pixel box of the vertices from..to of the list, part of `item` (if any),
  /// drawn with the texture whose key is given.
  static std::pair<uint64_t, PixelBox> Describe(const DrawList& list, const Letterbox& mapping,
                                                const DrawList::Item* item, uint32_t from, uint32_t to,
                                                uint64_t texture);
  uint64_t TextureKey(const DrawList::Command& cmd) const;
  /// Clears a region of the canvas to the bars and the clear colour and paints it anew.
  void Repaint(const DrawList& list, const Letterbox& mapping, PixelBox region, PixelBox canvas, SDL_Color clear,
               Sent& sent);
  /// Draws the prepared items that reach into `region`, clipped to it.
  void Paint(const DrawList& list, const Letterbox& mapping, PixelBox region, Sent& sent);
  void DrawTriangles(const DrawList& list, const DrawList::Command& cmd, const Item& item, const Letterbox& mapping,
                     PixelBox region, Sent& sent);
  /// The region grown to hold every text it reaches into: the software renderer samples a
  /// scaled copy differently when a clip cuts it, so a text is repainted whole or not at all.
  PixelBox TakeWholeTexts(const DrawList& list, PixelBox region) const;
  /// Makes sure the canvas texture matches the output; true when it is new (nothing on it).
  bool EnsureCanvas(int w, int h);
  /// SDL tells when the device lost its textures (the canvas among them).
  static int WatchResets(void* self, SDL_Event* event);
  std::vector<uint8_t> ReadTarget(SDL_Texture* target, const SDL_Rect* rect);
  /// The texture showing CPU pixels, uploaded again when they changed.
  SDL_Texture* PixelTexture(const std::shared_ptr<const PixelImage>& image);
  /// Frees the textures of pixel images that no longer exist.
  void DropStalePixelTextures();

  struct Target {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t generation = 0;  ///< bumped with each drawing into it, so its users repaint
  };
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  ///< headless only: what the software renderer draws into
  std::unique_ptr<TextRenderer> text_;
  std::vector<Target> targets_;
  struct PixelTextureEntry {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    std::weak_ptr<const PixelImage> image;
  };
  std::unordered_map<uint64_t, PixelTextureEntry> pixelTextures_;
  std::vector<Item> items_;
  std::vector<SDL_Vertex> scratch_;
  SDL_Texture* canvas_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  bool canvasLost_ = false;
  Color lastClear_{};
  DamageTracker damage_;
};

}  // namespace eng
