/*
 * Reads particle effects from the JSON files of one folder and answers questions about their
 * timing and extent. The library loads all the files when it is constructed, and `Get` looks names
 * up in it. Values are checked as they are read, so the drawing code can rely on them. `Afterlife`
 * and `Reach` each take the largest value among the emitters.
 */
#include "engine/render/particle_effect.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "data/particles";

struct Library {
  Library() {
    for (const std::string& file : Assets::List(kFolder)) {
      const JsonNode root = Assets::ReadJsonNode(fmt::format("{}/{}", kFolder, file));
      for (const std::string& name : root.Keys()) {
        // This must come before `effects[name]`, which creates the entry.
        if (effects.contains(name)) root[name].Fail("another file has an effect of this name");
        ReadJson(root[name], effects[name]);
      }
    }
  }

  // References to the values of a `std::map` stay valid when others are inserted, so what `Get`
  // returned can be held on to.
  std::map<std::string, ParticleEffect> effects;
};

// Negative ends count by their size: a spread from -5 to 2 gives 5.
float Largest(const Spread& spread) { return std::max(std::abs(spread.min), std::abs(spread.max)); }

// Adds up the worst case of every part, as if all pushed the same way. With a life of 2, a speed
// of 3 and a gravity of 1, flight adds 6 and falling adds 2. Drag is left out because it only
// shortens the flight.
float ReachOf(const ParticleEmitter& emitter) {
  float size = 0;
  for (const auto& [sprite] : emitter.sprites) size = std::max(size, Length(sprite->Size()));
  const float life = emitter.life.max;
  return Length(emitter.offset) + Length(emitter.area) / 2 + Largest(emitter.radius) +
         Largest(emitter.speed) * life + std::abs(emitter.gravity) * life * life / 2 +
         size / kArtPixelsPerUnit * emitter.scale.max * std::max(emitter.endScale, 1.0f);
}

}  // namespace

void Spread::ReadFrom(const JsonNode& node) {
  // A lone 3 becomes the spread from 3 to 3.
  Vec2 ends(node.IsNumber() ? static_cast<float>(node.AsNumber()) : 0);
  if (!node.IsNumber()) ReadJson(node, ends);
  if (ends.x > ends.y) node.Fail("the smaller number comes first");
  *this = {ends.x, ends.y};
}

void ParticleEmitter::NamedSprite::ReadFrom(const JsonNode& node) {
  sprite = Sprites::Find(node.AsString());
  if (!sprite) node.Fail("there is no sprite " + node.AsString());
}

void ParticleEmitter::Describe(Fields& field) {
  field.Required("sprites", sprites);
  field("colors", colors);
  field("burst", burst);
  field("rate", rate);
  field("delay", delay);
  field("life", life);
  field("offset", offset);
  field("area", area);
  field("angle", angle);
  field("radius", radius);
  field("speed", speed);
  field("gravity", gravity);
  field("drag", drag);
  field("rotation", rotation);
  field("spin", spin);
  field("scale", scale);
  field("endScale", endScale);
  field("fadeIn", fadeIn);
  field("fadeOut", fadeOut);
  // A particle picks from both lists and its age is divided by its life, so the lists must have
  // entries and the life must not be 0.
  field.Check(!sprites.empty() && !colors.empty(), "sprites and colors must not be empty");
  field.Check(burst > 0 || rate > 0, "needs a burst or a rate");
  field.Check(life.min > 0, "life must be above 0");
}

const ParticleEffect& ParticleEffect::Get(const std::string& name) {
  // A missing name is inserted as an effect without emitters, so its failure is reported once and
  // later calls find the empty entry.
  const auto [effect, isMissing] = Service<Library>().effects.try_emplace(name);
  if (isMissing) ReportFailure(fmt::format("there is no particle effect \"{}\"", name));
  return effect->second;
}

bool ParticleEffect::IsLooping() const {
  return std::any_of(emitters.begin(), emitters.end(),
                     [](const ParticleEmitter& emitter) { return emitter.rate > 0; });
}

float ParticleEffect::Afterlife() const {
  float seconds = 0;
  for (const ParticleEmitter& emitter : emitters) {
    // A delay of up to 0.5 and a life of up to 1 give 1.5 seconds.
    seconds = std::max(seconds, emitter.delay.max + emitter.life.max);
  }
  return seconds;
}

float ParticleEffect::Reach() const {
  float reach = 0;
  for (const ParticleEmitter& emitter : emitters) reach = std::max(reach, ReachOf(emitter));
  return reach;
}

void ParticleEffect::ReadFrom(const JsonNode& node) { ReadJson(node, emitters); }

}  // namespace engine
