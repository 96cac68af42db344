/*
 * Folds Box2D's fixture callbacks into one record per collider pair, queuing enters and
 * trigger/solid switches as they happen. End only lowers a count; exits and stays are worked out
 * in TakeEvents, so a pair that loses its last contact and regains one of the same kind before
 * then produces no exit. Box2D's callbacks and the manual Begin and End share the same ordered
 * key, and geometry is negated where needed to match it. BeginStep has to run before a step's
 * contacts arrive, because a stay goes only to pairs that began under an earlier step number.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Box2dGlue.h"

namespace eng::phys {

bool ContactTracker::Order(Collider* a, Collider* b, Key& key, bool& flipped) {
  // Two fixtures of one collider touching each other make no pair.
  if (!a || !b || a == b) return false;
  // One key per pair whichever side Box2D calls A.
  flipped = std::less<Collider*>()(b, a);
  key = flipped ? Key{b, a} : Key{a, b};
  return true;
}

bool ContactTracker::Sides(b2Contact* contact, Key& key, bool& flipped) {
  return Order(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), key, flipped);
}

ContactData ContactTracker::Measure(b2Contact* contact, bool flipped) {
  ContactData d;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  int points = contact->GetManifold()->pointCount;
  b2Vec2 p = wm.points[0];
  if (points == 2) p = 0.5f * (wm.points[0] + wm.points[1]);
  // Box2D leaves the world manifold unfilled when there are no points, as with sensors, so the
  // middle between the two centres of mass stands in.
  if (points == 0) p = 0.5f * (contact->GetFixtureA()->GetBody()->GetWorldCenter() +
                               contact->GetFixtureB()->GetBody()->GetWorldCenter());
  b2Body* a = contact->GetFixtureA()->GetBody();
  b2Body* b = contact->GetFixtureB()->GetBody();
  // Taken at the contact point, so the spin of both bodies counts as well as their travel.
  b2Vec2 rel = b->GetLinearVelocityFromWorldPoint(p) - a->GetLinearVelocityFromWorldPoint(p);
  d.normal = points > 0 ? DirFromB2(wm.normal) : Vec2{};
  d.point = FromB2(p);
  d.velocityBRelToA = FromB2(rel);
  if (flipped) {
    d.normal = -d.normal;
    d.velocityBRelToA = -d.velocityBRelToA;
  }
  return d;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Key key;
  bool flipped;
  if (!Sides(contact, key, flipped)) return;
  bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  Begin(key, trigger, Measure(contact, flipped));
}

void ContactTracker::Begin(Collider* a, Collider* b, bool trigger, const ContactData& dataFromA) {
  Key key;
  bool flipped;
  if (!Order(a, b, key, flipped)) return;
  ContactData d = dataFromA;
  if (flipped) {
    d.normal = -d.normal;
    d.velocityBRelToA = -d.velocityBRelToA;
  }
  Begin(key, trigger, d);
}

void ContactTracker::Begin(const Key& key, bool trigger, const ContactData& data) {
  auto it = pairs_.find(key);
  // A pair whose collider died is stale, even if a new collider took its address.
  if (it != pairs_.end() && (!it->second.a || !it->second.b)) {
    pairs_.erase(it);
    it = pairs_.end();
  }
  if (it == pairs_.end()) {
    Pair p{key.first, key.second, 1, trigger, step_, nextSerial_++, data};
    queued_.push_back(MakeEvent(ContactEvent::Kind::Enter, p));
    pairs_.emplace(key, std::move(p));
    return;
  }
  Pair& p = it->second;
  // The count is tested before it goes up. Above 0 this is one more fixture contact of a live
  // pair; at 0 the pair had lost its last one and simply carries on if the kind is unchanged.
  if (p.touching++ > 0 || p.trigger == trigger) return;
  // Rebuilt as the other kind: the old kind ends, the new one begins.
  queued_.push_back(MakeEvent(ContactEvent::Kind::Exit, p));
  // Changed only after the exit is queued, since the event copies the kind and must end the old
  // one.
  p.trigger = trigger;
  p.began = step_;
  p.data = data;
  queued_.push_back(MakeEvent(ContactEvent::Kind::Enter, p));
}

void ContactTracker::EndContact(b2Contact* contact) {
  End(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

void ContactTracker::End(Collider* a, Collider* b) {
  Key key;
  bool flipped;
  if (!Order(a, b, key, flipped)) return;
  auto it = pairs_.find(key);
  if (it != pairs_.end() && it->second.touching > 0) --it->second.touching;
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  Key key;
  bool flipped;
  if (!Sides(contact, key, flipped)) return;
  if (auto it = pairs_.find(key); it != pairs_.end()) it->second.data = Measure(contact, flipped);
}

std::vector<ContactEvent> ContactTracker::TakeEvents() {
  std::vector<ContactEvent> out = std::move(queued_);
  queued_.clear();
  std::vector<const Pair*> ended, stays;
  for (auto& [key, p] : pairs_) {
    // A touching pair that began in this step lands in neither list: its enter is already queued.
    if (!p.a || !p.b || p.touching == 0) ended.push_back(&p);
    else if (p.began < step_) stays.push_back(&p);
  }
  auto bySerial = [](const Pair* x, const Pair* y) { return x->serial < y->serial; };
  std::sort(ended.begin(), ended.end(), bySerial);
  std::sort(stays.begin(), stays.end(), bySerial);
  for (const Pair* p : ended) out.push_back(MakeEvent(ContactEvent::Kind::Exit, *p));
  for (const Pair* p : stays) out.push_back(MakeEvent(ContactEvent::Kind::Stay, *p));
  // Erased last, because ended and stays point into the map.
  std::erase_if(pairs_, [](const auto& kv) {
    const Pair& p = kv.second;
    return !p.a || !p.b || p.touching == 0;
  });
  return out;
}

void ContactTracker::Clear() {
  pairs_.clear();
  queued_.clear();
}

}  // namespace eng::phys
