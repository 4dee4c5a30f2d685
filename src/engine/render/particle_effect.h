#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Fields;
class JsonNode;
struct Sprite;

/// A number that is rolled for each particle: written as `[min, max]`, or as one number.
struct Spread {
  float min = 0;
  float max = 0;

  void ReadFrom(const JsonNode& node);
};

/// One kind of particle in an effect; docs/content.md describes the keys.
struct ParticleEmitter {
  struct NamedSprite {
    const Sprite* sprite = nullptr;
    void ReadFrom(const JsonNode& node);
  };

  std::vector<NamedSprite> sprites;
  std::vector<Color> colors{Color()};
  int burst = 0;
  float rate = 0;
  Spread delay;
  Spread life{1, 1};
  Vec2 offset{0, 0};
  Vec2 area{0, 0};
  Spread angle{0, 360};
  Spread radius;
  Spread speed;
  float gravity = 0;
  float drag = 0;
  Spread rotation;
  Spread spin;
  Spread scale{1, 1};
  float endScale = 1;
  float fadeIn = 0;
  float fadeOut = 0.3f;

  void Describe(Fields& field);
};

struct ParticleEffect {
  std::vector<ParticleEmitter> emitters;

  /// The effect of that name in the files of data/particles. A missing one counts as a failure and
  /// shows nothing.
  static const ParticleEffect& Get(const std::string& name);

  /// It goes on until it is stopped.
  bool IsLooping() const;
  /// How long a particle can outlast its emission.
  float Afterlife() const;
  /// How far from the object a particle can be seen.
  float Reach() const;

  void ReadFrom(const JsonNode& node);
};

}  // namespace engine
