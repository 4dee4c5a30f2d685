/*
 * Draws numbers by stepping a 64-bit state and mixing it; `Random` forwards to one shared `Dice`,
 * which `Seed` replaces whole.
 */
#include "engine/time/random.h"

#include "engine/base/math.h"
#include "engine/base/service.h"

namespace engine {

int Dice::Range(int min, int end) {
  if (end <= min) return min;
  // Widened first, as the distance between far-apart ints can exceed an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Dice::Range(float min, float max) {
  // A float holds 24 bits exactly, so the share passed to `Lerp` stays below 1.
  constexpr int kBits = 24;
  return Lerp(min, max, static_cast<float>(Next() >> (64 - kBits)) / (1 << kBits));
}

// SplitMix64.
std::uint64_t Dice::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

void Random::Seed(std::uint64_t seed) { Service<Dice>() = Dice(seed); }

int Random::Range(int min, int end) { return Service<Dice>().Range(min, end); }

float Random::Range(float min, float max) { return Service<Dice>().Range(min, max); }

}  // namespace engine
