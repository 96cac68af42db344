/*
 * Keeps a window's position and size across runs and toggles fullscreen from the keyboard. Restore
 * starts from the window's current rectangle, lays the stored one over it, fits the result to a
 * display's usable area and applies it. Remember writes the rectangle back under the same four
 * keys. HandleKey works on its own and touches no stored value.
 */
#include "app/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>

#include "engine/storage/KeyValueStore.h"

namespace app {
namespace {
constexpr const char* kKeyX = "Window_X";
constexpr const char* kKeyY = "Window_Y";
constexpr const char* kKeyW = "Window_W";
constexpr const char* kKeyH = "Window_H";
constexpr int kFar = 1 << 20;  // no desktop is wider; anything beyond is a damaged store
constexpr int kMinSide = 120;

// When size exceeds the room between lo and hi, the upper limit falls back to lo, so the window's
// left or top edge stays visible and clamp keeps valid bounds.
int Span(int lo, int hi, int wanted, int size) { return std::clamp(wanted, lo, std::max(lo, hi - size)); }

/// The usable area of the display the rectangle's centre is on (or the first display), less
/// the window's frame, so the title bar stays reachable.
WindowRect UsableFor(SDL_Window* window, WindowRect r) {
  SDL_Rect area{0, 0, 0, 0};
  int display = 0;
  // With a first display 1920 wide, a window at x 1900 and 800 wide has its centre at 2300, so it
  // belongs to a display on the right, if there is one.
  const SDL_Point centre{r.x + r.w / 2, r.y + r.h / 2};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayBounds(i, &b) == 0 && SDL_PointInRect(&centre, &b)) display = i;
  }
  if (SDL_GetDisplayUsableBounds(display, &area) != 0 && SDL_GetDisplayBounds(display, &area) != 0)
    return {0, 0, kFar, kFar};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  // SDL positions and sizes leave out the frame. An area of 1920 by 1040 at 0,0 with a 30 pixel
  // title bar and borders of 8 leaves 1904 by 1002 at 8,30.
  return {area.x + left, area.y + top, area.w - left - right, area.h - top - bottom};
}
}  // namespace

WindowRect WindowPlacement::Fit(WindowRect wanted, WindowRect usable) {
  WindowRect r = wanted;
  // Size is settled before position, since Span needs the final size. In a usable width of 1920
  // from 0, a window 800 wide wanted at x 1800 moves to 1120.
  r.w = std::clamp(r.w, std::min(kMinSide, usable.w), std::max(usable.w, 1));
  r.h = std::clamp(r.h, std::min(kMinSide, usable.h), std::max(usable.h, 1));
  r.x = Span(usable.x, usable.x + usable.w, r.x, r.w);
  r.y = Span(usable.y, usable.y + usable.h, r.y, r.h);
  return r;
}

std::optional<WindowRect> WindowPlacement::Stored(const eng::KeyValueStore& store) {
  auto x = store.GetNumberAs<int>(kKeyX, -kFar, kFar), y = store.GetNumberAs<int>(kKeyY, -kFar, kFar);
  auto w = store.GetNumberAs<int>(kKeyW, 1, kFar), h = store.GetNumberAs<int>(kKeyH, 1, kFar);
  // A placement counts only when all four numbers are there; otherwise Restore keeps the window's
  // current rectangle and still fits it.
  if (!x || !y || !w || !h) return std::nullopt;
  return WindowRect{*x, *y, *w, *h};
}

void WindowPlacement::Store(eng::KeyValueStore& store, WindowRect r) {
  store.SetNumber(kKeyX, r.x);
  store.SetNumber(kKeyY, r.y);
  store.SetNumber(kKeyW, r.w);
  store.SetNumber(kKeyH, r.h);
}

void WindowPlacement::Restore(SDL_Window* window, const eng::KeyValueStore& store, bool sizeGiven) {
  WindowRect r;
  SDL_GetWindowPosition(window, &r.x, &r.y);
  SDL_GetWindowSize(window, &r.w, &r.h);
  if (auto stored = Stored(store)) {
    r.x = stored->x;
    r.y = stored->y;
    // A size given for this run beats the stored one, but the stored position still applies.
    if (!sizeGiven) {
      r.w = stored->w;
      r.h = stored->h;
    }
  }
  const WindowRect fitted = Fit(r, UsableFor(window, r));
  SDL_SetWindowSize(window, fitted.w, fitted.h);
  SDL_SetWindowPosition(window, fitted.x, fitted.y);
}

void WindowPlacement::Remember(SDL_Window* window, eng::KeyValueStore& store) {
  // In these states the rectangle is not the normal window's, so the earlier stored placement is
  // left alone.
  if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED)) return;
  WindowRect r;
  SDL_GetWindowPosition(window, &r.x, &r.y);
  SDL_GetWindowSize(window, &r.w, &r.h);
  Store(store, r);
}

bool WindowPlacement::HandleKey(SDL_Window* window, const SDL_Event& ev) {
  if (ev.type != SDL_KEYDOWN) return false;
  const SDL_Keycode key = ev.key.keysym.sym;
  const bool alt = (ev.key.keysym.mod & KMOD_ALT) != 0;
  if (key != SDLK_F11 && !(alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) return false;
  if (!ev.key.repeat) {
    // The desktop flag contains the plain fullscreen bit, so only comparing the whole mask tells
    // the two modes apart.
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  // Repeats from a held key are consumed too, but only the first press toggles.
  return true;
}

}  // namespace app
