#pragma once

#include <cstdint>

namespace engine {

/// A stream of random numbers that is the same for the same seed on every machine.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 0) : state_(seed) {}

  /// From `min` up to but not including `end`; `min` when there is no such number.
  int Range(int min, int end);
  float Range(float min, float max);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

/// The dice that the game's rules roll. What is only for show rolls `Dice` of its own, so that a
/// run is the same with and without drawing.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static int Range(int min, int end);
  static float Range(float min, float max);
};

}  // namespace engine
