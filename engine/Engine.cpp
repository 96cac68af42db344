/*
 * Creates, steps, draws and tears down the services of one run. The constructor makes the engine
 * current and the destructor restores the one before, so nested engines must go in reverse order.
 * Frame drives the services in a fixed order and changes scene near its end, using the name
 * LoadScene left. Draw is a separate call that collects the scene tree into a list and hands it to
 * the renderer.
 */
#include "engine/Engine.h"

#include <cassert>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(const Options& options)
    : options_(options),
      random_(options.seed),
      platform_(options.dataFolder, options.userFolder),
      audio_(AudioDevice::CreateNull()) {
  previous_ = g_current;
  g_current = this;
  // Made once this engine is current: reading the file may log, and a log sink may stamp its
  // line with this engine's clock.
  store_ = std::make_unique<KeyValueStore>(options.prefsPath);
  platform_.SetHeadless(options.headless);
  physics_ = std::make_unique<PhysicsWorld>();
  scene_ = std::make_unique<Scene>(options.canvasSize);
}

Engine::~Engine() {
  tweens_.Clear();
  scene_.reset();  // components may still talk to the engine while they go
  physics_.reset();
  // Restored last, so Get still finds this engine while the scene's components are destroyed.
  g_current = previous_;
}

Engine& Engine::Get() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }
Vec2 Engine::CanvasSize() { return g_current ? g_current->options_.canvasSize : Options{}.canvasSize; }

void Engine::RegisterScene(const std::string& name, std::function<void(Node*)> builder) {
  sceneBuilders_[name] = std::move(builder);
}

// Only notes the name: a second call before the switch replaces the first, and an empty name asks
// for nothing.
void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::SwitchScene() {
  // Taken and cleared before the builder runs, so a LoadScene call made by the builder survives
  // until the next frame. The explicit clear matters because a moved-from string may hold
  // anything.
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  auto it = sceneBuilders_.find(name);
  // Looked up before anything is cleared, so an unknown name leaves the running scene as it was.
  if (it == sceneBuilders_.end()) {
    Log::Error("no scene named " + name);
    return;
  }
  tweens_.Clear();
  scene_->Clear(name);
  events_.Reset();
  physics_->ResetSettings();
  Trace::Emit("scene", {{"name", name}});
  it->second(scene_->root());
}

void Engine::Frame(float realDelta) {
  int steps = time_.BeginFrame(realDelta);
  input_.BeginFrame();
  platform_.Update();
  events_.Process(input_, scene_->root());
  scene_->RunStarts();
  // A frame may hold no fixed step or several; with two, fixed update and physics both run twice
  // before the single update.
  for (int i = 0; i < steps; ++i) {
    time_.EnterFixedStep(true);
    scene_->RunFixedUpdate();
    physics_->Step(time_.fixedDeltaTime());
    time_.EnterFixedStep(false);
  }
  // Runs again for components added during the fixed steps, so that they are started before their
  // first update.
  scene_->RunStarts();
  scene_->RunUpdate();
  routines_.Step(time_.frameCount(), time_.time(), time_.unscaledTime());
  tweens_.Update(time_.deltaTime(), time_.unscaledDeltaTime());
  scene_->RunLateUpdate();
  // Destroyed nodes go only after late update, so the steps above can finish with them first.
  scene_->FlushDestroyed();
  audio_->Update(time_.unscaledTime());
  if (!pendingScene_.empty()) SwitchScene();
  if (afterFrame) afterFrame();
}

Engine::DrawStats Engine::Draw(Color clear) {
  DrawStats stats;
  // Without a renderer the zeroed stats go back and the draw list keeps its content.
  if (!renderer_) return stats;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  drawList_.Reset(renderer_->UnitsPerPixel());
  drawList_.SetPictureCache(&pictures_);
  CollectDrawList(scene_->root(), drawList_);
  const auto collected = Clock::now();
  const Renderer::Sent sent = renderer_->Draw(drawList_, clear);
  pictures_.EndFrame();
  stats.collectMs = std::chrono::duration<double, std::milli>(collected - start).count();
  stats.renderMs = std::chrono::duration<double, std::milli>(Clock::now() - collected).count();
  stats.vertices = sent.vertices;
  stats.drawCalls = sent.calls;
  return stats;
}

void Engine::SetApplicationPaused(bool paused) {
  // A repeated state is dropped here, so listeners hear of each change once.
  if (paused_ == paused) return;
  paused_ = paused;
  if (onApplicationPaused) onApplicationPaused(paused);
  // Key releases may not reach the application in the background, so whatever is held is let go
  // now instead of staying down on return.
  if (paused) input_.ReleaseAll();
  audio_->PauseAll(paused);
  scene_->RunApplicationPause(paused);
}

}  // namespace eng
