#pragma once
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"

struct SDL_Window;

namespace eng {

class Node;

/// Draws a frame's draw list. The window backend uses SDL's accelerated renderer and
/// letterboxes the portrait canvas into the window; the headless one draws into a software
/// surface of the canvas's proportions. Both save PNG screenshots of what they drew.
class Renderer {
 public:
  /// What a frame sent to the output after culling: vertices (four per copied rectangle) and
  /// render calls.
  struct Sent {
    size_t vertices = 0, calls = 0;
  };

  virtual ~Renderer() = default;
  /// Canvas units per output pixel (for the anti-aliasing rim).
  virtual float UnitsPerPixel() const = 0;
  virtual Sent Draw(const DrawList& list, Color clear) = 0;
  virtual void Present() = 0;
  virtual bool SavePng(const std::string& path) = 0;
  /// Maps a window pixel to a canvas point (origin bottom-left, y up).
  virtual Vec2 WindowToCanvas(int px, int py) const = 0;
  /// The width and height of the text's first line box in canvas units, for layout.
  virtual Vec2 MeasureText(const std::string& utf8, const TextStyle& style) = 0;

  /// A render target that shapes can be painted into and drawn from (brushes, paint).
  virtual int CreateTarget(int width, int height, Color clear) = 0;
  virtual void DrawIntoTarget(int target, const DrawList& list) = 0;
  /// Fraction of the target's pixels whose colour is within tolerance of c.
  virtual float TargetCoverage(int target, Color c, float tolerance) = 0;

  static std::unique_ptr<Renderer> CreateWindowed(SDL_Window* window);
  static std::unique_ptr<Renderer> CreateHeadless(int width, int height);
};

/// Walks the active tree in child order and collects what every enabled component draws.
void CollectDrawList(Node* root, DrawList& out);

}  // namespace eng
