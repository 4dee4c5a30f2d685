#include "engine/render/sprite.h"

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/render/atlases.h"

namespace engine {

const Sprite* Sprites::Find(std::string_view name) {
  const auto& sprites = Service<Atlases>().sprites;
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : &found->second;
}

const Sprite& Sprites::Get(std::string_view name) {
  if (const Sprite* sprite = Find(name)) return *sprite;
  const std::string key(name);
  const auto [standIn, isNew] = Service<Atlases>().missing.try_emplace(key, Sprite{.name = key});
  if (isNew) ReportFailure(fmt::format("there is no sprite \"{}\"", name));
  return standIn->second;
}

}  // namespace engine
