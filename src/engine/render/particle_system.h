#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

struct ParticleEffect;
struct ParticleEmitter;

/// Plays a particle effect on game time. Nothing is simulated: where a particle is follows from its
/// age and its own dice, so an effect costs only while it is drawn.
class ParticleSystem : public Drawable {
 public:
  /// Names an effect in data/particles.
  explicit ParticleSystem(const std::string& effectName, bool playsWhenEnabled = false);

  bool playsOnEnable;
  /// Tints every particle.
  Color color;

  /// Adds a burst, which stays where the object is now; or starts a loop, which moves with it.
  void Play();
  /// Ends a loop; its particles live out their time.
  void Stop();
  void Clear() { plays_.clear(); }
  /// It is emitting, or particles may be left.
  bool IsPlaying() const;

  void Draw(Painter& painter) override;
  std::optional<Rect> LocalBounds() const override;

 private:
  struct Playback {
    double start;
    /// When the emission ends.
    double end;
    Vec2 position;
    std::uint64_t seed;
  };

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  bool IsOver(const Playback& play) const;
  void DrawEmitter(Painter& painter, const ParticleEmitter& emitter, const Playback& play,
                   std::uint64_t seed) const;

  const ParticleEffect& effect_;
  float reach_;
  std::vector<Playback> plays_;
};

}  // namespace engine
