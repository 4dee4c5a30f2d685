#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/drawable.h"

namespace engine {

struct Sprite;

/// Draws a cut-out rig in the pose of its object's `Animator`, or at rest without one. It has the
/// size of the world's art; under a canvas, an object scale of 100 matches the interface's.
class Skeleton : public Drawable {
 public:
  explicit Skeleton(std::string_view rig);

  Color tint;

  /// Lays these skins over the skin "default", in order. A name that the rig lacks adds nothing.
  void SetSkins(std::vector<std::string> names);
  const std::vector<std::string>& Skins() const { return skins_; }
  bool HasSkin(std::string_view name) const { return rig_.skins.contains(name); }
  /// The name of the sprite that the skins give a slot; empty for none.
  std::string_view SpriteOf(std::string_view slot) const;

  /// Takes on `color` and fades back, as when it is hit.
  void Flash(Color color = Color::Hex(0xff5a4a), float seconds = 0.25f);

  void Draw(Painter& painter) override;
  /// Leaves room for the swings of any clip, so it is only for culling.
  std::optional<Rect> LocalBounds() const override;
  /// What the slots that show at rest cover, as drawn, in the object's units.
  Rect RestBounds() const { return Dressed().rest.value_or(Rect()); }
  /// What the slot of this name covers at rest, as drawn, in the object's units; none when the
  /// rig lacks the slot or the skins leave it empty.
  std::optional<Rect> RestBoundsOf(std::string_view slot) const;
  /// The outline of each slot that shows at rest, as drawn, in the object's units, but for the
  /// slots named in `leftOut`.
  std::vector<std::vector<Vec2>> RestOutlines(
      const std::vector<std::string_view>& leftOut = {}) const;

 private:
  /// What a slot shows.
  struct Part {
    int slot = 0;
    const Sprite* sprite = nullptr;
    Affine placement;
  };
  /// Worked out when the skeleton is first drawn with its skins.
  struct Outfit {
    std::vector<Part> parts;
    Rect bounds;
    std::optional<Rect> rest;
  };

  void Awake() override;

  const Rig::Attachment* AttachmentOf(int slot) const;
  const Outfit& Dressed() const;
  Color CurrentColor() const;

  const Rig& rig_;
  Ref<Animator> animator_;
  std::vector<std::string> skins_;
  mutable std::optional<Outfit> outfit_;
  Color flashColor_;
  float flashSeconds_ = 0;
  double flashEnd_ = 0;
};

/// Gives `object` a skeleton and the animator that moves it.
Animator& AddAnimatedSkeleton(SceneObject& object, std::string_view rig,
                              std::vector<std::string> skins = {});

}  // namespace engine
