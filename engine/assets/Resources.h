#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace eng {

class Node;
class DrawList;

/// A picture drawn by code into a box (min corner and size in the caller's space), tinted.
using Picture = std::function<void(DrawList&, Vec2 min, Vec2 size, Color tint)>;
/// Builds a template's node tree under parent and returns its root.
using TemplateFactory = std::function<Node*(Node* parent)>;

/// The registry of templates, pictures and clips by path ("GamePrefabs/PingPongGame",
/// "GameSkin/PingPongGame", "Sound/start"). A missing path yields none and one log line.
class Resources {
 public:
  void RegisterTemplate(const std::string& path, TemplateFactory f);
  void RegisterPicture(const std::string& path, Picture p);
  void RegisterClip(const std::string& path, AudioClip clip);

  bool HasTemplate(const std::string& path) const { return templates_.count(path) > 0; }
  bool HasPicture(const std::string& path) const { return pictures_.count(path) > 0; }
  /// Instantiates the template under parent (the scene root when null). Awake of every
  /// component runs once the whole tree is built.
  Node* Instantiate(const std::string& path, Node* parent = nullptr);
  const Picture* LoadPicture(const std::string& path) const;
  const AudioClip* LoadClip(const std::string& path) const;
  /// Every registered clip, in path order.
  std::vector<const AudioClip*> Clips() const;

 private:
  std::map<std::string, TemplateFactory> templates_;
  std::map<std::string, Picture> pictures_;
  std::map<std::string, std::unique_ptr<AudioClip>> clips_;
};

}  // namespace eng
