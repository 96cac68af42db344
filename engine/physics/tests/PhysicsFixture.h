#pragma once
// A headless engine with helpers to build bodies and to hear what components hear.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng::test {

/// Writes down every contact hook it receives, as a player-visible log would.
class ContactLog : public Component {
 public:
  struct Entry {
    std::string what;   ///< "enter", "stay", "exit", "trigger_enter", "trigger_stay", "trigger_exit"
    std::string other;  ///< the other collider's node name
    Vec2 normal;
  };
  std::vector<Entry> entries;

  int Count(const std::string& what) const {
    int n = 0;
    for (auto& e : entries) n += e.what == what;
    return n;
  }
  const Entry* First(const std::string& what) const {
    for (auto& e : entries)
      if (e.what == what) return &e;
    return nullptr;
  }

  void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
  void OnCollisionStay(const Collision& c) override { Add("stay", c); }
  void OnCollisionExit(const Collision& c) override { Add("exit", c); }
  void OnTriggerEnter(Collider& o) override { entries.push_back({"trigger_enter", o.node()->name(), {}}); }
  void OnTriggerStay(Collider& o) override { entries.push_back({"trigger_stay", o.node()->name(), {}}); }
  void OnTriggerExit(Collider& o) override { entries.push_back({"trigger_exit", o.node()->name(), {}}); }

 private:
  void Add(const char* what, const Collision& c) { entries.push_back({what, c.other->name(), c.normal}); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { Log::SetQuiet(true); }

  PhysicsWorld& physics() { return engine_->physics(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) physics().Step(0.02f);
  }

  /// A dynamic ball: a node with a Rigidbody and a circle.
  Node* Ball(const std::string& name, Vec2 pos, float radius = 50, Node* parent = nullptr) {
    Node* n = Node::Create(name, parent);
    n->SetPosition(pos);
    n->AddComponent<Rigidbody>();
    n->AddComponent<CircleCollider>(radius);
    return n;
  }

  /// A static box: a collider without a Rigidbody.
  Node* Box(const std::string& name, Vec2 pos, Vec2 size, Node* parent = nullptr) {
    Node* n = Node::Create(name, parent);
    n->SetPosition(pos);
    n->AddComponent<BoxCollider>(size);
    return n;
  }

  std::unique_ptr<Engine> engine_ = std::make_unique<Engine>(Engine::Options{});
};

}  // namespace eng::test
