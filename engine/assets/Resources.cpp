/*
 * Maps paths to template factories, drawing functions and sounds, and looks them up again. Lookups
 * return borrowed pointers into the registry, or null after a warning.
 */
#include "engine/assets/Resources.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace eng {

void Resources::RegisterTemplate(const std::string& path, TemplateFactory f) { templates_[path] = std::move(f); }
void Resources::RegisterPicture(const std::string& path, Picture p) { pictures_[path] = std::move(p); }
void Resources::RegisterClip(const std::string& path, AudioClip clip) {
  // Whatever name the clip came with is overwritten, so the trace reports it by its path.
  clip.name = path;
  // Registering the same path again destroys the earlier clip, so pointers to it must not be kept
  // across that.
  clips_[path] = std::make_unique<AudioClip>(std::move(clip));
}

Node* Resources::Instantiate(const std::string& path, Node* parent) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    Log::Warning("no template at " + path);
    return nullptr;
  }
  auto& scene = Engine::Get().scene();
  // The factory runs inside this bracket, which holds back Awake while the tree is incomplete.
  scene.BeginBuild();
  Node* n = it->second(parent ? parent : scene.root());
  scene.EndBuild();
  return n;
}

const Picture* Resources::LoadPicture(const std::string& path) const {
  auto it = pictures_.find(path);
  if (it == pictures_.end()) {
    Log::Warning("no picture at " + path);
    return nullptr;
  }
  // The map entry keeps its address as other paths are added; registering this path again changes
  // the picture behind the pointer.
  return &it->second;
}

const AudioClip* Resources::LoadClip(const std::string& path) const {
  auto it = clips_.find(path);
  if (it == clips_.end()) {
    Log::Warning("no clip at " + path);
    return nullptr;
  }
  return it->second.get();
}

std::vector<const AudioClip*> Resources::Clips() const {
  std::vector<const AudioClip*> all;
  for (const auto& [path, clip] : clips_) all.push_back(clip.get());
  return all;
}

}  // namespace eng
