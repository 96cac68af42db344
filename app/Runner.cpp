#include "app/Runner.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/FrameStats.h"
#include "app/InputScript.h"
#include "app/Monkey.h"
#include "app/WindowPlacement.h"
#include "catalog/GameConfig.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "shell/GameApp.h"

namespace app {
namespace fs = std::filesystem;

namespace {
constexpr int kHeadlessShotW = 675, kHeadlessShotH = 1462;  // 60 % of the canvas
const eng::Color kClearColor = eng::Color::Hex(0x1b1f3a);

std::string EventArg(const nlohmann::json& j) {
  for (const char* k : {"name", "clip", "side", "text", "key"})
    if (auto it = j.find(k); it != j.end() && it->is_string()) return it->get<std::string>();
  return "";
}

/// Where the trace goes, and what the run waits for in it.
class TraceWriter {
 public:
  TraceWriter(const RunOptions& o, InputScript* script) : opts_(o), script_(script) {
    if (o.tracePath == "-") out_ = &std::cout;
    else if (!o.tracePath.empty()) {
      file_.open(o.tracePath, std::ios::trunc);
      out_ = file_ ? &file_ : nullptr;
    }
  }
  bool ok() const { return opts_.tracePath.empty() || out_; }
  void Write(nlohmann::json&& j) {
    auto& e = eng::Engine::Get();
    j["t"] = std::round(e.time().time() * 1e6) / 1e6;
    j["f"] = e.time().frameCount();
    std::string ev = j["ev"].get<std::string>();
    std::string arg = EventArg(j);
    if (out_) *out_ << j.dump() << '\n';
    if (script_) script_->OnTrace(ev, arg, e.time().time());
    if (!opts_.exitOnEvent.empty() && ev == opts_.exitOnEvent && (opts_.exitOnArg.empty() || arg == opts_.exitOnArg))
      exitHit_ = true;
  }
  bool exitHit() const { return exitHit_; }
  void Flush() { if (out_) out_->flush(); }

 private:
  const RunOptions& opts_;
  InputScript* script_;
  std::ofstream file_;
  std::ostream* out_ = nullptr;
  bool exitHit_ = false;
};

std::string DefaultPrefs() {
  char* base = SDL_GetPrefPath("DuelParty", "DuelParty");
  std::string path = base ? std::string(base) + "prefs.json" : "prefs.json";
  SDL_free(base);
  return path;
}

dp::GameAppOptions AppOptions(const RunOptions& o) {
  dp::GameAppOptions a;
  a.directGame = o.game;
  a.vsHuman = o.vs == "human";
  a.difficulty = o.difficulty == "easy" ? 0 : o.difficulty == "hard" ? 2 : 1;
  a.noAds = o.noAds;
  return a;
}

/// Writes every screenshot that is due; false when one could not be written, which fails the
/// run: a caller asked for a picture it will not find.
bool TakeDueScreenshots(eng::Engine& engine, RunOptions& o) {
  bool ok = true;
  for (auto& s : o.screenshots) {
    if (s.taken || engine.time().time() + 1e-9 < s.time) continue;
    s.taken = true;
    if (!engine.renderer()) engine.SetRenderer(eng::Renderer::CreateHeadless(kHeadlessShotW, kHeadlessShotH));
    if (o.headless) engine.Draw(kClearColor);
    if (!engine.renderer()->SavePng(s.path)) {
      std::cerr << "cannot write screenshot " << s.path << "\n";
      ok = false;
    }
  }
  return ok;
}

struct Feeders {
  std::unique_ptr<InputScript> script;
  std::unique_ptr<Monkey> monkey;
  void Feed(eng::Engine& e) {
    if (script) script->Feed(e);
    if (monkey) monkey->Feed(e);
  }
};

// One frame's update, timed when the run keeps frame statistics.
void TimedFrame(eng::Engine& engine, float dt, FrameCost& cost) {
  const auto start = std::chrono::steady_clock::now();
  engine.Frame(dt);
  cost.updateMs = MillisecondsSince(start);
}

void TimedDraw(eng::Engine& engine, FrameCost& cost) {
  const eng::Engine::DrawStats drawn = engine.Draw(kClearColor);
  cost.drawListMs = drawn.collectMs;
  cost.renderMs = drawn.renderMs;
  cost.vertices = drawn.vertices;
  cost.drawCalls = drawn.drawCalls;
}

int RunHeadless(eng::Engine& engine, RunOptions& o, Feeders& feed, TraceWriter& trace, FrameStats* stats) {
  const float dt = 1.f / float(o.fps);
  // Timing the drawing needs a renderer even when no screenshot asks for one.
  if (stats && !engine.renderer()) engine.SetRenderer(eng::Renderer::CreateHeadless(kHeadlessShotW, kHeadlessShotH));
  for (uint64_t frame = 1;; ++frame) {
    feed.Feed(engine);
    FrameCost cost;
    TimedFrame(engine, dt, cost);
    if (stats) {
      TimedDraw(engine, cost);
      stats->Add(cost);
    }
    if (!TakeDueScreenshots(engine, o)) return kExitBadArgs;
    if (trace.exitHit() || engine.quitRequested() || frame == o.frames) return kExitOk;
    if (engine.time().time() + 1e-9 >= o.maxSeconds) return kExitTimedOut;
  }
}

void HandleWindowEvent(eng::Engine& engine, const SDL_Event& ev) {
  switch (ev.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetApplicationPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetApplicationPaused(false); break;
    default: break;
  }
}

void PumpEvents(eng::Engine& engine, SDL_Window* window) {
  auto& input = engine.input();
  auto* r = engine.renderer();
  int w = 1, h = 1;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: engine.Quit(); break;
      case SDL_WINDOWEVENT: HandleWindowEvent(engine, ev); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID)
          input.QueueMouseButton(ev.type == SDL_MOUSEBUTTONDOWN, r->WindowToCanvas(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID) input.QueueMouseMove(r->WindowToCanvas(ev.motion.x, ev.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        // Touchpads report fractions of a notch; "natural" scrolling arrives flipped.
        const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        input.QueueScroll(eng::Vec2{ev.wheel.preciseX, ev.wheel.preciseY} * flip);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        auto phase = ev.type == SDL_FINGERDOWN ? eng::TouchPhase::Began
                     : ev.type == SDL_FINGERUP ? eng::TouchPhase::Ended : eng::TouchPhase::Moved;
        int id = int(ev.tfinger.fingerId & 0x7fffffff);
        input.QueueTouch(id, phase, r->WindowToCanvas(int(ev.tfinger.x * float(w)), int(ev.tfinger.y * float(h))));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (WindowPlacement::HandleKey(window, ev)) break;
        if (!ev.key.repeat) {
          std::string name = SDL_GetKeyName(ev.key.keysym.sym);
          for (auto& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
          input.QueueKey(name, ev.type == SDL_KEYDOWN);
        }
        break;
      default: break;
    }
  }
}

int RunWindowed(eng::Engine& engine, RunOptions& o, Feeders& feed, TraceWriter& trace, SDL_Window* window,
                FrameStats* stats) {
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = double(SDL_GetPerformanceFrequency());
  const bool flatOut = o.frames > 0;  // a benchmark: same game time per frame, no waiting
  for (uint64_t frame = 1;; ++frame) {
    PumpEvents(engine, window);
    feed.Feed(engine);
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = flatOut ? 1.f / float(o.fps) : float(double(now - last) / freq);
    last = now;
    FrameCost cost;
    TimedFrame(engine, dt, cost);
    TimedDraw(engine, cost);
    if (!TakeDueScreenshots(engine, o)) return kExitBadArgs;
    const auto presenting = std::chrono::steady_clock::now();
    engine.renderer()->Present();
    cost.presentMs = MillisecondsSince(presenting);
    if (stats) stats->Add(cost);
    if (trace.exitHit() || engine.quitRequested() || frame == o.frames) return kExitOk;
    if (o.maxSecondsGiven && engine.time().time() >= o.maxSeconds) return kExitTimedOut;
    if (flatOut) continue;
    double budget = 1.0 / std::max(1, engine.time().targetFrameRate());
    double spent = double(SDL_GetPerformanceCounter() - now) / freq;
    if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
  }
}
}  // namespace

std::string DefaultDataDir(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  fs::path installed = exe.parent_path().parent_path() / "share" / "duelparty";
  if (fs::exists(installed / "gameInfo_English.json", ec)) return installed.string();
  return DP_SOURCE_DATA;
}

int Run(const RunOptions& options) {
  RunOptions o = options;
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir(nullptr);
  if (!fs::exists(fs::path(o.dataDir) / "gameInfo_English.json")) {
    std::cerr << "no game data in " << o.dataDir << "\n";
    return kExitBadArgs;
  }
  if (o.prefsPath.empty()) o.prefsPath = DefaultPrefs();

  Feeders feed;
  if (!o.inputFile.empty()) {
    std::ifstream in(o.inputFile);
    if (!in) {
      std::cerr << "cannot read " << o.inputFile << "\n";
      return kExitBadArgs;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    feed.script = std::make_unique<InputScript>();
    std::string err;
    if (!feed.script->Parse(ss.str(), err)) {
      std::cerr << o.inputFile << ":" << err << "\n";
      return kExitBadArgs;
    }
  }
  if (o.monkey) feed.monkey = std::make_unique<Monkey>(*o.monkey);

  TraceWriter trace(o, feed.script.get());
  if (!trace.ok()) {
    std::cerr << "cannot write " << o.tracePath << "\n";
    return kExitBadArgs;
  }

  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_Window* window = nullptr;
  if (!o.headless) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
      std::cerr << "cannot open a window: " << SDL_GetError() << " (try --headless)\n";
      return kExitBadArgs;
    }
    int w = o.windowW ? o.windowW : 450, h = o.windowH ? o.windowH : 974;
    // Hidden until the store has told where it last was, so it does not jump.
    window = SDL_CreateWindow("Duel Party", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
      std::cerr << "cannot open a window: " << SDL_GetError() << "\n";
      SDL_Quit();
      return kExitBadArgs;
    }
  }

  int status = kExitOk;
  {
    dp::AppContext context;
    eng::Engine::Options eo;
    eo.headless = o.headless;
    eo.seed = o.seed;
    eo.dataFolder = o.dataDir;
    eo.prefsPath = o.prefsPath;
    eo.userFolder = fs::path(o.prefsPath).parent_path().string();
    eng::Log::SetQuiet(o.headless);
    eng::Trace::SetSink([&trace](nlohmann::json&& j) { trace.Write(std::move(j)); });
    eng::Log::SetSink([](eng::LogLevel level, const std::string& msg) {
      eng::Trace::Emit("log", {{"level", eng::ToString(level)}, {"msg", msg}});
    });
    {
      eng::Engine engine(eo);
      if (!o.lang.empty()) engine.platform().SetLanguageOverride(o.lang);
      if (window) {
        WindowPlacement::Restore(window, engine.store(), o.windowW != 0);
        SDL_ShowWindow(window);
        if (o.frames) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // measure the frame, not the display
        engine.SetRenderer(eng::Renderer::CreateWindowed(window));
        engine.SetAudio(eng::AudioDevice::CreateMixer());
      }
      dp::GameApp::Install(engine, AppOptions(o));
      if (!o.game.empty() && !dp::GameConfig::HasTemplate(o.game)) {
        std::cerr << "no game named " << o.game << " (unknown, or not built yet)\n";
        status = kExitBadArgs;
      } else {
        std::optional<FrameStats> stats;
        if (o.frameStats) stats.emplace();
        FrameStats* s = stats ? &*stats : nullptr;
        status = o.headless ? RunHeadless(engine, o, feed, trace, s) : RunWindowed(engine, o, feed, trace, window, s);
        if (stats) std::cerr << stats->Summary() << "\n";
      }
      if (window) WindowPlacement::Remember(window, engine.store());
    }
    eng::Log::SetSink(nullptr);
    eng::Trace::SetSink(nullptr);
    trace.Flush();
  }
  if (window) {
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
  return status;
}

}  // namespace app
