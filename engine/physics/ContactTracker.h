#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"

namespace eng {
class Collider;
}

namespace eng::phys {

/// Geometry of a contact, seen from collider a of its pair.
struct ContactData {
  Vec2 normal;            ///< unit, from a towards b
  Vec2 point;             ///< canvas units
  Vec2 velocityBRelToA;   ///< canvas units per second
};

struct ContactEvent {
  enum class Kind { Enter, Stay, Exit };
  Kind kind;
  bool trigger;
  Ref<Collider> a, b;
  ContactData data;
};

/// Turns Box2D's fixture contacts into begin, stay and end of collider pairs. Box2D reports
/// from inside its step (and from fixture destruction), where nothing may change the world,
/// so this only records; the world hands the events to components after the step.
///
/// A pair counts its touching fixture contacts. It begins when the first one touches; it ends
/// when none touches at the time of delivery, so a collider rebuilt in place (resized, moved
/// on its body) keeps its contacts going instead of ending and beginning them again.
class ContactTracker : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  /// Contacts Box2D does not make itself (a kinematic sensor on a static collider, say).
  void Begin(Collider* a, Collider* b, bool trigger, const ContactData& dataFromA);
  void End(Collider* a, Collider* b);

  /// Marks the start of a step: pairs that begin from now on get no stay for it.
  void BeginStep() { ++step_; }
  /// The events to deliver now, in order: enters and trigger/solid switches as they happened,
  /// then ends, then stays of pairs that touched before this step and still touch.
  std::vector<ContactEvent> TakeEvents();
  size_t PairCount() const { return pairs_.size(); }
  void Clear();

 private:
  using Key = std::pair<Collider*, Collider*>;
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
    }
  };
  struct Pair {
    Ref<Collider> a, b;
    int touching = 0;
    bool trigger = false;
    uint64_t began = 0;   ///< the step it began in
    uint64_t serial = 0;  ///< creation order, so stays come in a reproducible order
    ContactData data;
  };
  static bool Sides(b2Contact* contact, Key& key, bool& flipped);
  static bool Order(Collider* a, Collider* b, Key& key, bool& flipped);
  void Begin(const Key& key, bool trigger, const ContactData& data);
  static ContactData Measure(b2Contact* contact, bool flipped);
  static ContactEvent MakeEvent(ContactEvent::Kind kind, const Pair& p) {
    return {kind, p.trigger, p.a, p.b, p.data};
  }

  std::unordered_map<Key, Pair, KeyHash> pairs_;
  std::vector<ContactEvent> queued_;
  uint64_t step_ = 0;
  uint64_t nextSerial_ = 0;
};

}  // namespace eng::phys
