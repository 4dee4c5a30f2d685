/*
 * Works out the particles afresh at each draw from the start time and seed of their play. `Play`
 * adds a playback, `Stop` brings its end forward, and `Draw` goes through plays and emitters,
 * giving each particle its own dice and age. Playbacks that are over draw nothing and stay in the
 * list until the next effective `Play` or a `Clear`.
 */
#include "engine/render/particle_system.h"

#include "engine/base/service.h"
#include "engine/render/painter.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/scene_object.h"
#include "engine/time/random.h"

namespace engine {
namespace {

// The end of a loop that has not been stopped; no elapsed time reaches it.
constexpr double kNever = std::numeric_limits<double>::infinity();
/// A particle's seed is its play's number, its emitter's and its own, side by side.
constexpr std::uint64_t kSeedsPerEmitter = 1ULL << 28;
// Leaves room for 64 emitters in a play, since 2^34 / 2^28 = 64, before seeds run into those of
// the next play.
constexpr std::uint64_t kSeedsPerPlay = 1ULL << 34;

struct PlayCount {
  std::uint64_t value = 0;
};

float Roll(Dice& dice, const Spread& spread) { return dice.Range(spread.min, spread.max); }

template <class T>
const T& Pick(Dice& dice, const std::vector<T>& choices) {
  return choices[dice.Range(0, static_cast<int>(choices.size()))];
}

// The dice start from the same seed at every draw, so the rolls must keep their number and order,
// or a particle would jump about between frames.
Vec2 RollPosition(Dice& dice, const ParticleEmitter& emitter, float age) {
  const float across = dice.Range(-0.5f, 0.5f);
  const float up = dice.Range(-0.5f, 0.5f);
  const float angle = Radians(Roll(dice, emitter.angle));
  const float radius = Roll(dice, emitter.radius);
  // Drag makes the speed decay exponentially, so the flight approaches 1 / drag: with a drag of 2,
  // no more than half a second's worth of travel.
  const float flight = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
  const float distance = radius + Roll(dice, emitter.speed) * flight;
  return emitter.offset + emitter.area * Vec2(across, up) +
         Vec2(std::cos(angle), std::sin(angle)) * distance -
         Vec2(0, emitter.gravity * age * age / 2);
}

// `share` is the part of the life that has passed. With a `fadeOut` of 0.3, a share of 0.85 leaves
// 0.15 and so half the opacity. A length of 0 gives 1 without dividing.
float Opacity(const ParticleEmitter& emitter, float share) {
  const auto ramp = [](float passed, float length) {
    return passed < length ? passed / length : 1;
  };
  return ramp(share, emitter.fadeIn) * ramp(1 - share, emitter.fadeOut);
}

void DrawParticle(Painter& painter, const ParticleEmitter& emitter, Dice dice, double sinceEmission,
                  Vec2 origin, Color tint) {
  const float age = static_cast<float>(sinceEmission) - Roll(dice, emitter.delay);
  const float share = age / Roll(dice, emitter.life);
  // Not yet out of its delay, or past its life.
  if (share < 0 || share >= 1) return;
  const Vec2 position = origin + RollPosition(dice, emitter, age);
  // Rolled in a statement of its own, because C++ does not fix which operand of a sum is evaluated
  // first.
  const float firstRotation = Roll(dice, emitter.rotation);
  const float rotation = firstRotation + Roll(dice, emitter.spin) * age;
  const float scale = Roll(dice, emitter.scale) * Lerp(1.0f, emitter.endScale, share);
  Color color = Pick(dice, emitter.colors) * tint;
  color.a *= Opacity(emitter, share);
  painter.DrawSprite(*Pick(dice, emitter.sprites).sprite,
                     Affine::From(position, rotation, Vec2(scale / kArtPixelsPerUnit)), color);
}

}  // namespace

// `reach_` is computed from `effect_`, which must therefore stay declared before it.
ParticleSystem::ParticleSystem(const std::string& effectName, bool playsWhenEnabled)
    : playsOnEnable(playsWhenEnabled),
      effect_(ParticleEffect::Get(effectName)),
      reach_(effect_.Reach()) {
  layer = Layer::Air;
}

void ParticleSystem::Play() {
  if (!Object().IsActive()) return;
  std::erase_if(plays_, [this](const Playback& play) { return IsOver(play); });
  // A loop that is still running is not started twice, while bursts may overlap.
  if (!plays_.empty() && plays_.back().end == kNever) return;
  const double now = Time::Elapsed();
  plays_.push_back({.start = now,
                    .end = effect_.IsLooping() ? kNever : now,
                    .position = Position(),
                    .seed = ++Service<PlayCount>().value * kSeedsPerPlay});
}

void ParticleSystem::Stop() {
  // Taking the smaller time leaves plays alone that have already ended, so a second call does not
  // prolong them.
  for (Playback& play : plays_) play.end = std::min(play.end, Time::Elapsed());
}

// Plays are in the order they started and share one afterlife, so the last is the last to be over.
bool ParticleSystem::IsPlaying() const { return !plays_.empty() && !IsOver(plays_.back()); }

void ParticleSystem::Draw(Painter& painter) {
  for (const Playback& play : plays_) {
    std::uint64_t seed = play.seed;
    for (const ParticleEmitter& emitter : effect_.emitters) {
      DrawEmitter(painter, emitter, play, seed);
      seed += kSeedsPerEmitter;
    }
  }
}

std::optional<Rect> ParticleSystem::LocalBounds() const {
  return Rect().Grown(IsPlaying() ? reach_ : 0);
}

void ParticleSystem::OnEnable() {
  if (playsOnEnable) Play();
}

bool ParticleSystem::IsOver(const Playback& play) const {
  return Time::Elapsed() >= play.end + effect_.Afterlife();
}

void ParticleSystem::DrawEmitter(Painter& painter, const ParticleEmitter& emitter,
                                 const Playback& play, std::uint64_t seed) const {
  const double age = Time::Elapsed() - play.start;
  // The burst's place is kept in world space and brought back into the object's present space, so
  // it stays put as the object moves.
  const Vec2 burstOrigin = Object().World().Inverse().Apply(play.position);
  for (int i = 0; i < emitter.burst; ++i) {
    DrawParticle(painter, emitter, Dice(seed + i), age, burstOrigin, color);
  }
  if (emitter.rate <= 0) return;
  // Visits only particles that may still be alive. At an age of 10 with a rate of 5, no delay and
  // a life of 2, these are numbers 40 to 50; had the loop stopped at 9, they would end at 45.
  const double oldest = std::max(age - emitter.delay.max - emitter.life.max, 0.0);
  const int last = Truncate(std::min(age, play.end - play.start) * emitter.rate);
  for (int i = Truncate(oldest * emitter.rate); i <= last; ++i) {
    const double emitted = i / static_cast<double>(emitter.rate);
    // Skips the seeds of the burst, so that the stream does not repeat its particles. The origin
    // is the object itself.
    DrawParticle(painter, emitter, Dice(seed + emitter.burst + i), age - emitted, {0, 0}, color);
  }
}

}  // namespace engine
