/*
 * Turns a sprite, an optional size and a flip into a rectangle in world units, which drawing and
 * bounds both take from `Frame`.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::string_view spriteName, Layer spriteLayer) {
  SetSprite(spriteName);
  layer = spriteLayer;
}

void SpriteRenderer::SetSprite(std::string_view name) {
  sprite = name.empty() ? nullptr : &Sprites::Get(name);
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  if (flipX) painter.transform.xAxis *= -1;
  painter.DrawStretched(*sprite, Frame(), 1 / kArtPixelsPerUnit, color);
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
  if (!sprite) return Rect();
  const Rect frame = Frame();
  // Mirroring about the pivot negates and swaps the x edges: -1 to 3 becomes -3 to 1.
  return flipX ? Rect{{-frame.max.x, frame.min.y}, {-frame.min.x, frame.max.y}} : frame;
}

Rect SpriteRenderer::Frame() const {
  // Callers check `sprite` first, since it is dereferenced here.
  const Vec2 scale = size ? *size / sprite->Size() : Vec2(1 / kArtPixelsPerUnit);
  return {sprite->frame.min * scale, sprite->frame.max * scale};
}

}  // namespace engine
