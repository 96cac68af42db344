/*
 * Emits, moves and draws a list of short-lived particles. Each frame Update passes its time step
 * to Simulate, unless the owner does so, and Simulate emits what is due, moves everything and then
 * drops the expired. Size and colour are not stored but worked out from age when drawing. Bursts
 * and continuous emission both go through Spawn, where the limit is kept.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"

namespace eng {
namespace {
Color Mix(Color a, Color b, float t) {
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
}  // namespace

void ParticleSystem::Awake() {
  if (settings.playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  playedFor_ = 0;
  emitDebt_ = 0;
}

// Without clear, live particles finish their flight, because Simulate moves them whether or not
// the system is playing.
void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

float ParticleSystem::Random01() {
  // xorshift32: cheap, and private to this system.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The upper 24 bits fit a float exactly, so the result can reach 0 but not 1.
  return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSystem::Spawn() {
  // Births over the limit are lost, not postponed.
  if (int(particles_.size()) >= settings.maxParticles) return;
  Particle p;
  const float around = Between(0, 2 * kPi);
  // The square root spreads births evenly over the disc: a draw of 0.25 lands at half the radius,
  // which encloses a quarter of the area.
  p.pos = Vec2{std::cos(around), std::sin(around)} * (settings.emitRadius * std::sqrt(Random01()));
  const float dir = (settings.directionDeg + Between(-settings.spreadDeg, settings.spreadDeg)) * kDeg2Rad;
  p.vel = Vec2{std::cos(dir), std::sin(dir)} * Between(settings.speedMin, settings.speedMax);
  // The minimum keeps age / life from dividing by zero when drawing.
  p.life = std::max(0.01f, Between(settings.lifeMin, settings.lifeMax));
  p.angle = Between(0, 360);
  p.spin = Between(settings.spinMin, settings.spinMax);
  particles_.push_back(p);
}

void ParticleSystem::Emit(int n) {
  for (int i = 0; i < n; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  if (playing_) {
    playedFor_ += dt;
    emitDebt_ += settings.ratePerSecond * dt;
    // The fraction is carried over: 10 per second at steps of 0.25 s owes 2.5, so 2 are born, then
    // 3.
    const int due = int(emitDebt_);
    emitDebt_ -= float(due);
    Emit(due);
    if (!settings.loop && playedFor_ >= settings.duration) playing_ = false;
  }
  // Floored at zero, since a long step with strong drag would otherwise reverse the velocity.
  const float keep = std::max(0.f, 1.f - settings.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.vel = (p.vel + settings.gravity * dt) * keep;
    p.pos += p.vel * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::Update() {
  if (settings.manualSimulation) return;
  const Time& t = Engine::Get().time();
  Simulate(settings.unscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& p) const {
  const float t = std::clamp(p.age / p.life, 0.f, 1.f);
  const float r = 0.5f * (settings.sizeStart + (settings.sizeEnd - settings.sizeStart) * t);
  if (r <= 0.05f) return;
  const Color c = Mix(settings.colorStart, settings.colorEnd, t) * DrawColor();
  const float a = p.angle * kDeg2Rad;
  auto at = [&](float ang, float len) { return p.pos + Vec2{std::cos(a + ang), std::sin(a + ang)} * len; };
  switch (settings.shape) {
    case ParticleShape::Circle: list.Circle(p.pos, r, c); break;
    case ParticleShape::Square: list.Polygon({at(0.25f * kPi, r), at(0.75f * kPi, r), at(1.25f * kPi, r), at(1.75f * kPi, r)}, c); break;
    case ParticleShape::Star: {
      std::vector<Vec2> pts;
      for (int i = 0; i < 10; ++i) pts.push_back(at(i * kPi / 5, i % 2 ? r * 0.45f : r));
      list.Polygon(pts, c);
      break;
    }
    case ParticleShape::Spark: {
      // A streak along the flight, longer the faster it goes.
      const float speed = p.vel.Length();
      // The tail covers 0.06 s of flight but at most three radii: with r = 12, speed 500 gives 30
      // units and speed 1000 gives 36.
      const Vec2 back = speed > 1 ? p.vel * (-std::min(0.06f, 3 * r / speed)) : Vec2{};
      list.Line(p.pos + back, p.pos, r, c);
      break;
    }
  }
}

void ParticleSystem::OnDraw(DrawList& list) {
  for (const Particle& p : particles_) DrawParticle(list, p);
}

}  // namespace eng
