#include "app/Runner.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/FrameStats.h"
#include "app/InputScript.h"
#include "app/Monkey.h"
#include "app/SessionHeader.h"
#include "app/SessionRecorder.h"
#include "app/WindowPlacement.h"
#include "catalog/GameConfig.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/SdlGamepads.h"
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
#ifdef __EMSCRIPTEN__
  // The page mounts its IndexedDB folder here before the game starts.
  return "/persist/prefs.json";
#else
  char* base = SDL_GetPrefPath("DuelParty", "DuelParty");
  std::string path = base ? std::string(base) + "prefs.json" : "prefs.json";
  SDL_free(base);
  return path;
#endif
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

// One frame's update, timed when the run keeps frame statistics.
void TimedFrame(eng::Engine& engine, float dt, FrameCost& cost) {
  const auto start = std::chrono::steady_clock::now();
  engine.Frame(dt);
  cost.updateMs = MillisecondsSince(start);
}

/// The run's input: what feeds it (a script, the monkey) and what records it.
struct RunInput {
  std::unique_ptr<InputScript> script;
  std::unique_ptr<Monkey> monkey;
  std::unique_ptr<SessionRecorder> recorder;
  void Feed(eng::Engine& e) {
    if (script) script->Feed(e);
    if (monkey) monkey->Feed(e);
  }
  /// The coming frame's time step: a recording's own, else the loop's.
  float Step(float loops) const { return script && script->FrameStep() ? *script->FrameStep() : loops; }
  void Frame(eng::Engine& e, float dt, FrameCost& cost) {
    if (recorder) recorder->BeforeFrame(e, dt);
    TimedFrame(e, dt, cost);
    if (recorder) recorder->AfterFrame();
  }
};

bool TimeIsUp(eng::Engine& engine, double maxSeconds) { return engine.time().time() + 1e-9 >= maxSeconds; }

void TimedDraw(eng::Engine& engine, FrameCost& cost) {
  const eng::Engine::DrawStats drawn = engine.Draw(kClearColor);
  cost.drawListMs = drawn.collectMs;
  cost.renderMs = drawn.renderMs;
  cost.vertices = drawn.vertices;
  cost.drawCalls = drawn.drawCalls;
}

// Timing the drawing needs a renderer even when no screenshot asks for one.
void PrepareHeadless(eng::Engine& engine, FrameStats* stats) {
  if (stats && !engine.renderer()) engine.SetRenderer(eng::Renderer::CreateHeadless(kHeadlessShotW, kHeadlessShotH));
}

/// One frame on the fixed clock; the exit status once the run is over.
std::optional<int> HeadlessStep(eng::Engine& engine, RunOptions& o, RunInput& feed, TraceWriter& trace,
                                FrameStats* stats) {
  const float dt = 1.f / float(o.fps);
  feed.Feed(engine);
  FrameCost cost;
  feed.Frame(engine, feed.Step(dt), cost);
  if (stats) {
    TimedDraw(engine, cost);
    stats->Add(cost);
  }
  if (!TakeDueScreenshots(engine, o)) return kExitBadArgs;
  if (trace.exitHit() || engine.quitRequested()) return kExitOk;
  if (TimeIsUp(engine, o.maxSeconds)) return kExitTimedOut;
  return std::nullopt;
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

void PumpEvents(eng::Engine& engine, SDL_Window* window, eng::SdlGamepads& pads) {
  auto& input = engine.input();
  auto* r = engine.renderer();
  int w = 1, h = 1;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (pads.Handle(ev, input)) continue;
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
        // A key the window has no name for is no key a game or a script can ask for.
        if (!ev.key.repeat && ev.key.keysym.sym != SDLK_UNKNOWN) {
          std::string name = SDL_GetKeyName(ev.key.keysym.sym);
          for (auto& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
          input.QueueKey(name, ev.type == SDL_KEYDOWN);
        }
        break;
      default: break;
    }
  }
}

/// One frame in the window on the wall clock; the exit status once the run is over.
std::optional<int> WindowedStep(eng::Engine& engine, RunOptions& o, RunInput& feed, TraceWriter& trace,
                                SDL_Window* window, eng::SdlGamepads& pads, FrameStats* stats,
                                Uint64& last) {
  const bool quitBefore = engine.quitRequested();
  PumpEvents(engine, window, pads);
  if (feed.recorder && engine.quitRequested() && !quitBefore) feed.recorder->Quit(engine);
  feed.Feed(engine);
  const Uint64 now = SDL_GetPerformanceCounter();
  // A benchmark (--frames) gives every frame the same game time, so its runs replay alike.
  float dt = o.frames > 0 ? 1.f / float(o.fps) : float(double(now - last) / double(SDL_GetPerformanceFrequency()));
  last = now;
  FrameCost cost;
  feed.Frame(engine, feed.Step(dt), cost);
  TimedDraw(engine, cost);
  if (!TakeDueScreenshots(engine, o)) return kExitBadArgs;
  const auto presenting = std::chrono::steady_clock::now();
  engine.renderer()->Present();
  cost.presentMs = MillisecondsSince(presenting);
  if (stats) stats->Add(cost);
  if (trace.exitHit() || engine.quitRequested()) return kExitOk;
  if (o.maxSecondsGiven && TimeIsUp(engine, o.maxSeconds)) return kExitTimedOut;
  return std::nullopt;
}

/// Reads and checks the input file, and applies its header (a recording's) to the options.
bool ReadInputFile(RunOptions& o, RunInput& feed) {
  std::ifstream in(o.inputFile);
  if (!in) {
    std::cerr << "cannot read " << o.inputFile << "\n";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  feed.script = std::make_unique<InputScript>();
  std::string err;
  if (!feed.script->Parse(ss.str(), err) || !SessionHeader::Apply(feed.script->header(), o, err)) {
    std::cerr << o.inputFile << ":" << err << "\n";
    return false;
  }
  return true;
}

/// Everything one run owns, torn down in the reverse order of its making. In the browser it
/// outlives Run(): the page's frame callback steps it until the run ends.
class Session {
 public:
  explicit Session(const RunOptions& options) : o_(options) {}
  ~Session();
  Session(const Session&) = delete;

  /// Reads the input, opens the trace and the window and installs the game; a status when the
  /// run ends before its first frame.
  std::optional<int> Open();
  /// One frame; the exit status once the run is over.
  std::optional<int> Step() {
    FrameStats* s = stats_ ? &*stats_ : nullptr;
    ++frame_;
    auto status = o_.headless ? HeadlessStep(*engine_, o_, feed_, *trace_, s)
                              : WindowedStep(*engine_, o_, feed_, *trace_, window_, *pads_, s, last_);
    if (!status && frame_ == o_.frames) return kExitOk;
    return status;
  }
  bool headless() const { return o_.headless; }
  /// Wall-clock seconds the last frame may take to keep the target frame rate.
  double FrameBudgetLeft() const {
    if (o_.frames) return 0;  // a benchmark draws flat out
    const double budget = 1.0 / std::max(1, engine_->time().targetFrameRate());
    return budget - double(SDL_GetPerformanceCounter() - last_) / double(SDL_GetPerformanceFrequency());
  }
  /// The run is over: its frame statistics go out while the game still exists.
  void Finish() {
    if (stats_) std::cerr << stats_->Summary() << "\n";
    stats_.reset();
  }

 private:
  std::optional<int> OpenWindow();
  RunOptions o_;
  RunInput feed_;
  std::unique_ptr<TraceWriter> trace_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<eng::SdlGamepads> pads_;
  std::unique_ptr<dp::AppContext> context_;
  std::unique_ptr<eng::Engine> engine_;
  std::optional<FrameStats> stats_;
  Uint64 last_ = 0;
  uint64_t frame_ = 0;
};

#ifdef __EMSCRIPTEN__
// The page's frame callback. A headless run replays as many fixed frames as fit in a few
// milliseconds, so the page stays responsive while the results match the desktop's.
void BrowserFrame(void* arg) {
  auto* session = static_cast<Session*>(arg);
  std::optional<int> status;
  const double start = emscripten_get_now();
  do status = session->Step();
  while (!status && session->headless() && emscripten_get_now() - start < 12.0);
  if (!status) return;
  emscripten_cancel_main_loop();
  session->Finish();
  delete session;
  std::cout.flush();
  EM_ASM({ if (Module.dpExited) Module.dpExited($0); }, *status);
}
#endif
}  // namespace

std::string DefaultDataDir(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  fs::path installed = exe.parent_path().parent_path() / "share" / "duelparty";
  if (fs::exists(installed / "gameInfo_English.json", ec)) return installed.string();
  return DP_SOURCE_DATA;
}

Session::~Session() {
  if (engine_) {
    if (feed_.recorder) feed_.recorder->Stop(*engine_);
#ifndef __EMSCRIPTEN__
    if (window_) WindowPlacement::Remember(window_, engine_->store());
#endif
    engine_.reset();
  }
  if (context_) {
    eng::Log::SetSink(nullptr);
    eng::Trace::SetSink(nullptr);
    trace_->Flush();
    context_.reset();
  }
  pads_.reset();
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }
}

std::optional<int> Session::OpenWindow() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (o_.headless) return std::nullopt;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "cannot open a window: " << SDL_GetError() << " (try --headless)\n";
    return kExitBadArgs;
  }
  int w = o_.windowW ? o_.windowW : 450, h = o_.windowH ? o_.windowH : 974;
  // Hidden until the store has told where it last was, so it does not jump.
  window_ = SDL_CreateWindow("Duel Party", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) {
    std::cerr << "cannot open a window: " << SDL_GetError() << "\n";
    SDL_Quit();
    return kExitBadArgs;
  }
  pads_ = std::make_unique<eng::SdlGamepads>();
  return std::nullopt;
}

std::optional<int> Session::Open() {
  RunOptions& o = o_;
  if (!o.inputFile.empty() && !ReadInputFile(o, feed_)) return kExitBadArgs;
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir(nullptr);
  if (!fs::exists(fs::path(o.dataDir) / "gameInfo_English.json")) {
    std::cerr << "no game data in " << o.dataDir << "\n";
    return kExitBadArgs;
  }
  // A replay plays on the recorded store in memory, leaving the player's own alone.
  const bool replayStore = o.store && !o.given.count("--prefs");
  if (o.prefsPath.empty() && !replayStore) o.prefsPath = DefaultPrefs();
  if (replayStore) o.prefsPath.clear();
  if (o.monkey) feed_.monkey = std::make_unique<Monkey>(*o.monkey);
  if (!o.recordPath.empty()) {
    feed_.recorder = std::make_unique<SessionRecorder>();
    std::string err;
    if (!feed_.recorder->Open(o.recordPath, err)) {
      std::cerr << err << "\n";
      return kExitBadArgs;
    }
  }

  trace_ = std::make_unique<TraceWriter>(o, feed_.script.get());
  if (!trace_->ok()) {
    std::cerr << "cannot write " << o.tracePath << "\n";
    return kExitBadArgs;
  }
  if (auto failed = OpenWindow()) return failed;

  context_ = std::make_unique<dp::AppContext>();
  eng::Engine::Options eo;
  eo.headless = o.headless;
  eo.seed = o.seed;
  eo.dataFolder = o.dataDir;
  eo.prefsPath = o.prefsPath;
  eo.userFolder = fs::path(o.prefsPath).parent_path().string();
  eng::Log::SetQuiet(o.headless);
  eng::Trace::SetSink([trace = trace_.get()](nlohmann::json&& j) { trace->Write(std::move(j)); });
  eng::Log::SetSink([](eng::LogLevel level, const std::string& msg) {
    eng::Trace::Emit("log", {{"level", eng::ToString(level)}, {"msg", msg}});
  });
  engine_ = std::make_unique<eng::Engine>(eo);
  eng::Engine& engine = *engine_;
  if (!o.lang.empty()) engine.platform().SetLanguageOverride(o.lang);
  SessionHeader::Restore(o, engine);
  int shownW = o.windowW, shownH = o.windowH;
  if (window_) {
#ifndef __EMSCRIPTEN__
    WindowPlacement::Restore(window_, engine.store(), o.windowW != 0);
#endif
    SDL_GetWindowSize(window_, &shownW, &shownH);
    SDL_ShowWindow(window_);
    if (o.frames) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // measure the frame, not the display
    engine.SetRenderer(eng::Renderer::CreateWindowed(window_));
    engine.SetAudio(eng::AudioDevice::CreateMixer());
  }
  if (feed_.recorder)
    feed_.recorder->Start(engine, SessionHeader::Freeze(o, engine, shownW, shownH), 1.f / float(o.fps));
  dp::GameApp::Install(engine, AppOptions(o));
  if (!o.game.empty() && !dp::GameConfig::HasTemplate(o.game)) {
    std::cerr << "no game named " << o.game << " (unknown, or not built yet)\n";
    return kExitBadArgs;
  }
  if (o.frameStats) stats_.emplace();
  if (o.headless) PrepareHeadless(engine, stats_ ? &*stats_ : nullptr);
  last_ = SDL_GetPerformanceCounter();
  return std::nullopt;
}

int Run(const RunOptions& options) {
  auto session = std::make_unique<Session>(options);
  if (auto failed = session->Open()) return *failed;
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: the session lives on the heap until its last frame.
  emscripten_set_main_loop_arg(BrowserFrame, session.release(), 0, false);
  return kExitOk;
#else
  for (;;) {
    if (auto status = session->Step()) {
      session->Finish();
      return *status;
    }
    if (session->headless()) continue;
    const double left = session->FrameBudgetLeft();
    if (left > 0) SDL_Delay(Uint32(left * 1000));
  }
#endif
}

}  // namespace app
