#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ParticleShape { Circle, Square, Star, Spark };

/// Sparks, confetti, dust and puffs drawn in the node's local space. Particles are born at the
/// node's pivot (spread over `emitRadius`), fly at a speed in [speedMin, speedMax] along a
/// direction within `spreadDeg` of `directionDeg`, fall with `gravity` (canvas units/s²), and
/// grow or shrink and change colour from start to end over their life. The graphic's colour
/// tints them all. Cosmetic only: it has its own random generator, so effects never change the
/// game's random sequence.
class ParticleSystem : public Graphic {
 public:
  struct Settings {
    int maxParticles = 64;
    float ratePerSecond = 0;   ///< continuous emission while playing; 0 = bursts only
    float lifeMin = 0.5f, lifeMax = 0.9f;
    float speedMin = 200, speedMax = 500;
    float directionDeg = 90, spreadDeg = 180;
    float emitRadius = 0;
    Vec2 gravity{0, -900};
    float drag = 0;            ///< fraction of the speed lost per second
    float sizeStart = 24, sizeEnd = 4;
    float spinMin = -360, spinMax = 360;  ///< degrees per second
    Color colorStart = Color::White(), colorEnd = Color::White().WithAlpha(0);
    ParticleShape shape = ParticleShape::Circle;
    bool loop = true;          ///< keep emitting at ratePerSecond until stopped
    float duration = 0;        ///< with loop off: seconds of emission after Play
    bool playOnAwake = false;
    bool unscaledTime = false;
    /// The owner advances the simulation (Simulate) instead of the frame.
    bool manualSimulation = false;
  };

  ParticleSystem() : Graphic(false) {}

  Settings settings;

  void Play();
  void Stop(bool clear = false);
  /// Adds n particles at once (up to maxParticles live).
  void Emit(int n);
  /// Advances the particles by dt seconds (the frame does this unless manualSimulation).
  void Simulate(float dt);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return int(particles_.size()); }
  /// True while playing or while particles are still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  void Seed(uint32_t seed) { rng_ = seed ? seed : 1; }

  void Awake() override;
  void Update() override;
  void OnDraw(DrawList& list) override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float age = 0, life = 1, angle = 0, spin = 0;
  };
  float Random01();
  float Between(float a, float b) { return a + (b - a) * Random01(); }
  void Spawn();
  void DrawParticle(DrawList& list, const Particle& p) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float emitDebt_ = 0, playedFor_ = 0;
  uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace eng
