#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

/// The parts of the HUD that lie over the world, which the guide circle, speech bubbles and the
/// boards of buildings keep clear of.
class HudCover : public Singleton<HudCover> {
 public:
  /// Along the top: the level, the money and the quest card.
  std::vector<Ref<RectTransform>> top;
  /// What a card may slide past sideways: the quest card, the settings button, the column of
  /// carried items and that of the boosts' countdowns.
  std::vector<Ref<RectTransform>> sides;
  /// Along the bottom: the buttons of the menu and the bag, and the count of the bag over it.
  std::vector<Ref<RectTransform>> bottom;

  /// The shown parts' rectangles on the screen, of the top, the sides and the bottom.
  std::vector<Rect> Parts() const;
  /// The world units that the top covers from the top of the screen down, in a view that shows
  /// `viewHeight` of them up the screen.
  float TopDepth(float viewHeight) const;
  /// The pixels by which something that spans `pixels` of the screen must rise to lie above the
  /// parts of the bottom that it overlaps; 0 where it overlaps none.
  float BottomRise(const Rect& pixels) const;
  /// The pixels by which something that spans `pixels` of the screen must drop to lie below the
  /// parts of the top and the sides that it overlaps; 0 where it overlaps none.
  float TopDrop(const Rect& pixels) const;
  /// The pixels by which something that spans `pixels` of the screen must slide sideways to lie
  /// in the gap between the sides and within the screen; 0 where it does not fit there.
  float SidewaysClear(const Rect& pixels) const;
  /// The pixels by which something that spans `pixels` of the screen must move to lie where no
  /// part of the HUD covers it: sideways into the gap between the sides where it fits there, and
  /// otherwise down, below what would cover it.
  Vec2 Clearance(const Rect& pixels) const;
};

/// What a canvas of the world shows: a board, a bubble, a tag, a button or a bar.
struct WorldCard {
  const Canvas* canvas = nullptr;
  /// The screen pixels that its shown parts span.
  Rect pixels;
};

/// The world's cards that show something, wherever they are.
std::vector<WorldCard> ShownWorldCards();

/// The pixels by which something that spans `pixels` of the screen must move to overlap none of
/// `cards`, the shortest way: up over them, or sideways within the screen and `farthest` pixels.
Vec2 ClearanceOf(const std::vector<Rect>& cards, const Rect& pixels, float farthest);

/// The shortest move, up, down or sideways, that takes something that spans `pixels` of the screen
/// off each of `cards` and leaves it within the screen; none where every way leaves the screen.
std::optional<Vec2> WayOff(const std::vector<Rect>& cards, const Rect& pixels);

/// Marks a pad or a ring drawn on the ground for the player to step on, which hints keep clear of.
/// The sprite that draws it is on the same object.
class GroundMark final : public Component {
 public:
  /// The screen pixels of those that are shown.
  static std::vector<Rect> Shown();
  /// The same in the world.
  static std::vector<Rect> ShownOnGround();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Slides a card or a button of the world sideways or down while the top of the HUD would hide it,
/// and up while the bottom would.
class KeepClearOfHud : public Component {
 public:
  /// The world units by which the card may move sideways and down. Where it would have to go
  /// farther, it stays where it is, hidden with what it stands over, rather than lie over what
  /// stands beside or below that.
  Vec2 room = Vec2(std::numeric_limits<float>::infinity());
  /// What is drawn; none for the object's own rectangle.
  Ref<RectTransform> frame;
  /// Whether it stays where it is rather than slide onto a card of the world that is not its
  /// owner's, as a button that would lie over a neighbour's board.
  bool keepsOffOthers = false;
  /// Whether it goes over to the other side of its owner while it would lie over a card of the
  /// world that is not its owner's and the other side is clear, as the button beside a villager
  /// who walks up to a building's button: a tap there would be taken for the one or the other.
  bool switchesSides = false;
  /// Whether it also slides off the cards of the world that are not its owner's, the shortest way
  /// that keeps it on the screen and clear of the HUD, as a station's countdown would from under a
  /// neighbour's sign.
  bool slidesOffOthers = false;
  /// Whether the player stands at what the card tells of, as on a site's pad: where the card
  /// cannot slide far enough, the camera frames it clear of the HUD instead.
  std::function<bool()> isStoodAt;
  /// The world rectangle of a figure that it rises above while it would lie over it, as a button
  /// over the hero: drawn over him it would hide him, and he, shown through it, would hide it.
  std::function<std::optional<Rect>()> risesAbove;
  /// The world rectangle of what it tells of, where that is not what it stands over: while that is
  /// wholly off the screen, the card stays where it is, which is off the screen too, rather than
  /// come in on its own and look like a part of the HUD.
  std::function<Rect()> tellsOf;

  /// The world rectangle, where it rests, of a shown card whose player stands at what it tells of;
  /// none while he stands at none.
  static std::optional<Rect> StoodAt();

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Vec2 restingPlace_{0, 0};
  std::optional<Rect> restingRect_;
};

}  // namespace game
