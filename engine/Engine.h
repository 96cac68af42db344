#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace eng {

/// The running engine: every service of one application run. One is current at a time; tests
/// make their own and drop it, so nothing leaks from one test into the next.
class Engine {
 public:
  struct Options {
    bool headless = true;
    uint64_t seed = 1;
    std::string dataFolder;
    std::string userFolder;   ///< where the store and the analytics file live ("" = nowhere)
    std::string prefsPath;    ///< the store's file ("" = memory only)
    /// The design canvas in canvas units: the scene root's size, letterboxed into the window.
    Vec2 canvasSize{1125.f, 2436.f};
  };

  explicit Engine(const Options& options);
  ~Engine();
  Engine(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();
  /// The running engine's design canvas, or the default one when no engine runs.
  static Vec2 CanvasSize();

  const Options& options() const { return options_; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  EventSystem& events() { return events_; }
  Scene& scene() { return *scene_; }
  PhysicsWorld& physics() { return *physics_; }
  TweenManager& tweens() { return tweens_; }
  RoutineRunner& routines() { return routines_; }
  Resources& resources() { return resources_; }
  KeyValueStore& store() { return *store_; }
  Platform& platform() { return platform_; }
  AudioDevice& audio() { return *audio_; }
  Renderer* renderer() { return renderer_.get(); }
  void SetRenderer(std::unique_ptr<Renderer> r) { renderer_ = std::move(r); }
  /// What the last Draw drew, until the next one.
  const DrawList& drawList() const { return drawList_; }
  /// The meshes of the pictures drawn in recent frames.
  PictureCache& pictureCache() { return pictures_; }
  /// Replaces the audio device; the sound switch (AudioDevice::muted) stays as it was.
  void SetAudio(std::unique_ptr<AudioDevice> a) {
    if (audio_ && !a->muted) a->muted = std::move(audio_->muted);
    audio_ = std::move(a);
  }

  /// Scenes are built by code: name -> builder that fills the fresh root.
  void RegisterScene(const std::string& name, std::function<void(Node* root)> builder);
  /// Switches scene at the end of the frame.
  void LoadScene(const std::string& name);

  /// Runs one frame of realDelta seconds in the engine's order: input, fixed steps with their
  /// contacts, update, routines, tweens, late update, destruction, scene change.
  void Frame(float realDelta);
  /// Draws the current frame with the renderer (if any).
  /// What Draw did: the time to collect the draw list and to render it, and what it drew.
  struct DrawStats {
    double collectMs = 0, renderMs = 0;
    size_t vertices = 0, drawCalls = 0;
  };
  DrawStats Draw(Color clear);
  /// The application went to the background or came back.
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// Runs after each frame (the harness's trace of score texts, screenshots).
  std::function<void()> afterFrame;
  /// Told when the application goes to the background or comes back (a session recording).
  std::function<void(bool paused)> onApplicationPaused;

 private:
  void SwitchScene();
  Options options_;
  Time time_;
  Random random_;
  Input input_;
  EventSystem events_;
  RoutineRunner routines_;
  TweenManager tweens_;
  Resources resources_;
  Platform platform_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Scene> scene_;
  std::map<std::string, std::function<void(Node*)>> sceneBuilders_;
  std::string pendingScene_;
  PictureCache pictures_;
  DrawList drawList_;
  bool paused_ = false;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace eng
