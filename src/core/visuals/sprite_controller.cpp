/*
 * Turns icon ids into sprites, either by an asynchronous load under a prefixed name or by a direct
 * search of a list. The LoadIcon overloads share one template that fills in the view once the
 * sprite arrives.
 */
#include "core/visuals/sprite_controller.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace game {
namespace {

template <class View>
void LoadInto(View& view, std::string_view id) {
  // An item type out of range, from a damaged save, has no name.
  if (id.empty()) return;
  const auto show = [&view](const Sprite* sprite) {
    // After a failed load the view keeps the sprite and colour it had.
    if (!sprite) return;
    view.sprite = sprite;
    view.color = Color();
  };
  SpriteController::GetIconSpriteByAddress(id, {view, show});
}

}  // namespace

void SpriteController::GetIconSpriteByAddress(std::string_view id, SpriteCallback onLoadComplete) {
  // The name is built now and owned by the task, because the id is only a view and may be gone
  // when the load runs.
  const auto load = [name = IconName(id)] {
    const Sprite* sprite = Sprites::Find(name);
    // A missing icon is reported, and the callback still runs, with null.
    if (!sprite) ReportFailure("there is no icon " + name);
    return sprite;
  };
  Assets::LoadAsync<const Sprite*>(load, std::move(onLoadComplete));
}

void SpriteController::GetIconSprite(std::string_view id,
                                     const SpriteCallback& onLoadComplete) const {
  // Compares bare ids, without the prefix that IconName adds; the first match wins.
  const auto match = std::find_if(listSprite.begin(), listSprite.end(),
                                  [id](const Sprite* sprite) { return sprite->name == id; });
  onLoadComplete(match == listSprite.end() ? nullptr : *match);
}

std::string IconName(std::string_view id) { return fmt::format("Prop/{}", id); }

// The id "wood" gives "<icon=Prop/wood>".
std::string IconTag(std::string_view id) { return fmt::format("<icon={}>", IconName(id)); }

void LoadIcon(Image& image, std::string_view id) { LoadInto(image, id); }

void LoadIcon(SpriteRenderer& renderer, std::string_view id) { LoadInto(renderer, id); }

}  // namespace game
