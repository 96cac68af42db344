// The floor of a window frame: a bare SDL2 program that clears the window and copies one
// full-window texture a frame, with vsync off, through the same renderer the game asks for.
// It prints the game's own `--frame-stats` line, so bench/window-bench.sh reads both alike:
//
//   dp_floor --window 1080x1920 --frames 300
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Milliseconds on the steady clock, so a frame time taken as the difference of two readings cannot
// jump when the system time is adjusted.
double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Wall-clock milliseconds, used just for the first-frame stamp, which another process can then
// compare with its own clock.
double UnixMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct Options {
  int width = 1080, height = 1920;
  long frames = 300;
};

// Options come as name and value pairs: a name with no value after it, or an unknown name, fails
// the parse. With no arguments the defaults stand.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    if (a == "--window") {
      // Both numbers must be read, so "1080x" yields one and is refused, as is a side under 16.
      if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width < 16 || o.height < 16) return false;
    } else if (a == "--frames") {
      // Text without digits reads as 0 and falls to the check below. At least one frame is also
      // what keeps the sorted list non-empty for the percentiles.
      o.frames = std::strtol(v, nullptr, 10);
      if (o.frames < 1) return false;
    } else {
      return false;
    }
  }
  return true;
}

// A picture with some detail, so the copy moves real pixels.
SDL_Texture* FullWindowTexture(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  std::vector<Uint32> pixels(size_t(w) * size_t(h));
  // Each pixel is opaque, with red growing from left to right, green from top to bottom and blue
  // fixed. At w = 1080, x = 540 gives red 540 * 255 / 1080 = 127.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[size_t(y) * size_t(w) + size_t(x)] = 0xff000000u | Uint32((x * 255) / w) << 16 | Uint32((y * 255) / h) << 8 | 0x60u;
  // The pitch is in bytes, not pixels: a width of 1080 gives 4320.
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * int(sizeof(Uint32)));
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: dp_floor [--window WxH] [--frames N]\n");
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  // A machine without an accelerated renderer still gets a result through the software one.
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  int w = o.width, h = o.height;
  // On a high-DPI display the output can have more pixels than the window size asked for, so the
  // texture is made to the real output size and the copy needs no scaling.
  if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
  // A failed window or renderer also leaves the texture null, so one check below covers the three
  // failures.
  SDL_Texture* texture = renderer ? FullWindowTexture(renderer, w, h) : nullptr;
  if (!texture) {
    std::fprintf(stderr, "cannot draw into the window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }

  std::vector<double> frames;
  double firstFrameUnixMs = 0;
  const double start = NowMs();
  for (long i = 0; i < o.frames; ++i) {
    SDL_Event ev;
    // Draining the queue keeps the window responsive. It happens before the frame's clock starts,
    // so it counts towards fps but not towards the frame times.
    while (SDL_PollEvent(&ev)) {
    }
    const double begin = NowMs();
    SDL_SetRenderDrawColor(renderer, 27, 31, 58, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    frames.push_back(NowMs() - begin);
    // Stamped after the first present has returned and its time is recorded, so the stamp adds
    // nothing to that frame.
    if (i == 0) firstFrameUnixMs = UnixMs();
  }
  const double seconds = (NowMs() - start) / 1000;
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  // Nearest-rank pick from the sorted times: with 300 frames, 0.5 gives index 150 and 0.95 gives
  // int(284.55) = 284. The min keeps the index inside the list.
  auto at = [&](double share) { return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size() - 1) + 0.5))]; };
  // A clear and one textured quad: the fewest vertices a frame can send.
  std::fprintf(stderr,
               "frame-stats frames=%zu median_ms=%.2f p95_ms=%.2f fps=%.1f vertices=4 draw_calls=1 "
               "first_frame_unix_ms=%.3f\n",
               frames.size(), at(0.5), at(0.95), seconds > 0 ? double(frames.size()) / seconds : 0, firstFrameUnixMs);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
