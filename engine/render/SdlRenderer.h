#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

namespace eng {

/// The renderer on SDL's 2D API: triangles through SDL_RenderGeometry, text through the text
/// cache, render targets as target textures. A window gets SDL's accelerated renderer; the
/// headless backend draws with the software renderer into a surface, which needs no display.
class SdlRenderer final : public Renderer {
 public:
  /// Null when SDL cannot make a renderer for the window.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
  static std::unique_ptr<SdlRenderer> ForSurface(int width, int height);
  ~SdlRenderer() override;

  float UnitsPerPixel() const override { return Mapping().UnitsPerPixel(); }
  void Draw(const DrawList& list, Color clear) override;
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
  /// Draws the list's commands, clipped to `bounds` (output pixels).
  void Replay(const DrawList& list, const Letterbox& mapping, const SDL_Rect& bounds);
  void DrawTriangles(const DrawList& list, const DrawList::Command& cmd, const Letterbox& mapping);
  std::vector<uint8_t> ReadTarget(SDL_Texture* target, const SDL_Rect* rect);
  /// The texture showing CPU pixels, uploaded again when they changed.
  SDL_Texture* PixelTexture(const std::shared_ptr<const PixelImage>& image);
  /// Frees the textures of pixel images that no longer exist.
  void DropStalePixelTextures();

  struct Target {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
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
  std::vector<SDL_Vertex> scratch_;
};

}  // namespace eng
