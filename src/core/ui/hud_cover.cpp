#include "core/ui/hud_cover.h"

#include <algorithm>
#include <optional>

#include "core/visuals/bubble_text.h"
#include "engine/base/ref_list.h"
#include "engine/base/service.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

/// Pixels kept between the HUD and what keeps clear of it.
constexpr float kClearance = 8;
/// World units kept between a card that slides off the others' cards and those cards, besides
/// the clearance, so that each is seen to belong to its own place however large the screen.
constexpr float kGapToOthers = 0.1f;

/// The parts' rectangles on the screen, of those that are shown.
std::vector<Rect> OnScreen(const std::vector<Ref<RectTransform>>& parts) {
  std::vector<Rect> found;
  for (const Ref<RectTransform>& part : parts) {
    if (!part || !part->Object().IsActive()) continue;
    const Canvas* canvas = part->Object().FindInParents<Canvas>();
    const Rect rect = part->WorldRect();
    const bool isSeen = canvas && canvas->Object().alpha > 0;
    if (isSeen && rect.Size().x > 0 && rect.Size().y > 0) {
      found.push_back(canvas->ToScreen().Apply(rect));
    }
  }
  return found;
}

/// The pixels by which `pixels` must move along `side` (-1 down, 1 up) to lie beyond each of the
/// parts that it overlaps.
float UpOrDownClear(const std::vector<Rect>& parts, Rect pixels, float side) {
  float shift = 0;
  // A part that it reaches only once it has moved is found on a later round.
  for (std::size_t round = 0; round < parts.size(); ++round) {
    float step = 0;
    for (const Rect& part : parts) {
      if (part.Grown(kClearance).Overlaps(pixels)) {
        const float needed = side < 0 ? pixels.max.y - part.min.y : part.max.y - pixels.min.y;
        step = std::max(step, needed + kClearance);
      }
    }
    if (step == 0) break;
    shift += step;
    pixels.min.y += side * step;
    pixels.max.y += side * step;
  }
  return shift;
}

/// The pixels by which `pixels` must move down to lie below each of the parts that it overlaps.
float DownwardClear(const std::vector<Rect>& parts, const Rect& pixels) {
  return UpOrDownClear(parts, pixels, -1);
}

/// Each round clears what the last round's move ran into.
constexpr int kClearingRounds = 4;

/// The pixels by which `pixels` must slide along `side` (-1 left, 1 right) to clear each of
/// `cards` that it meets on the way; none where it would leave the screen.
std::optional<float> SlideAside(const std::vector<Rect>& cards, Rect pixels, float side) {
  float shift = 0;
  for (int round = 0; round < kClearingRounds; ++round) {
    float step = 0;
    for (const Rect& card : cards) {
      if (!card.Grown(kClearance).Overlaps(pixels)) continue;
      const float needed = side < 0 ? card.min.x - kClearance - pixels.max.x
                                    : card.max.x + kClearance - pixels.min.x;
      step = side < 0 ? std::min(step, needed) : std::max(step, needed);
    }
    if (step == 0) return shift;
    shift += step;
    pixels.min.x += step;
    pixels.max.x += step;
    if (pixels.min.x < kClearance || pixels.max.x > Screen::Size().x - kClearance) break;
  }
  return std::nullopt;
}

/// The rectangle that the canvas's shown parts span, in its own space; none where nothing shows.
std::optional<Rect> ShownSpan(const Canvas& canvas) {
  std::optional<Rect> span;
  const auto include = [&span](const Rect& part) {
    if (part.Size().x <= 0 || part.Size().y <= 0) return;
    span = span ? span->Including(part.min).Including(part.max) : part;
  };
  SceneObject& object = canvas.Object();
  if (object.Find<Image>()) include(RectTransform::Of(object).WorldRect());
  for (const auto& child : object.Children()) {
    const auto* frame = child->Find<RectTransform>();
    if (frame && child->IsActive()) include(frame->WorldRect());
  }
  return span;
}

RefList<GroundMark>& ShownMarks() { return Service<RefList<GroundMark>>(); }

RefList<KeepClearOfHud>& ClearedCards() { return Service<RefList<KeepClearOfHud>>(); }

}  // namespace

std::vector<WorldCard> ShownWorldCards() {
  std::vector<WorldCard> cards;
  for (const Canvas* canvas : Canvas::FrontToBack()) {
    if (canvas->IsOnScreen()) continue;
    if (const std::optional<Rect> span = ShownSpan(*canvas)) {
      cards.push_back({canvas, canvas->ToScreen().Apply(*span)});
    }
  }
  return cards;
}

std::optional<Vec2> WayOff(const std::vector<Rect>& cards, const Rect& pixels) {
  const Rect screen{{0, 0}, Screen::Size()};
  std::vector<Vec2> ways;
  for (const float side : {-1.f, 1.f}) {
    const Vec2 upOrDown{0, side * UpOrDownClear(cards, pixels, side)};
    if (screen.Contains(pixels.min + upOrDown) && screen.Contains(pixels.max + upOrDown)) {
      ways.push_back(upOrDown);
    }
    if (const std::optional<float> aside = SlideAside(cards, pixels, side)) {
      ways.emplace_back(*aside, 0);
    }
  }
  if (ways.empty()) return std::nullopt;
  return *std::ranges::min_element(ways, {}, [](Vec2 way) { return std::abs(way.x + way.y); });
}

Vec2 ClearanceOf(const std::vector<Rect>& cards, const Rect& pixels, float farthest) {
  std::vector<Vec2> ways{{0, UpOrDownClear(cards, pixels, 1)}};
  for (const float side : {-1.f, 1.f}) {
    const std::optional<float> aside = SlideAside(cards, pixels, side);
    if (aside && std::abs(*aside) <= farthest) ways.emplace_back(*aside, 0);
  }
  return *std::ranges::min_element(ways, {}, [](Vec2 way) { return std::abs(way.x + way.y); });
}

std::vector<Rect> HudCover::Parts() const {
  std::vector<Rect> parts = OnScreen(top);
  for (const auto* more : {&sides, &bottom}) {
    const std::vector<Rect> shown = OnScreen(*more);
    parts.insert(parts.end(), shown.begin(), shown.end());
  }
  return parts;
}

float HudCover::TopDepth(float viewHeight) const {
  const float screenTop = Screen::Size().y;
  float lowest = screenTop;
  for (const Rect& part : OnScreen(top)) lowest = std::min(lowest, part.min.y);
  return (screenTop - lowest) * viewHeight / screenTop;
}

float HudCover::BottomRise(const Rect& pixels) const {
  float rise = 0;
  for (const Rect& part : OnScreen(bottom)) {
    if (part.Grown(kClearance).Overlaps(pixels)) {
      rise = std::max(rise, part.max.y + kClearance - pixels.min.y);
    }
  }
  return rise;
}

float HudCover::TopDrop(const Rect& pixels) const {
  std::vector<Rect> covers = OnScreen(top);
  const std::vector<Rect> shown = OnScreen(sides);
  covers.insert(covers.end(), shown.begin(), shown.end());
  return DownwardClear(covers, pixels);
}

float HudCover::SidewaysClear(const Rect& pixels) const {
  const float middle = Screen::Size().x / 2;
  float gapLeft = kClearance;
  float gapRight = Screen::Size().x - kClearance;
  for (const Rect& part : OnScreen(sides)) {
    if (part.max.y <= pixels.min.y || pixels.max.y <= part.min.y) continue;
    if (part.Centre().x < middle) {
      gapLeft = std::max(gapLeft, part.max.x + kClearance);
    } else {
      gapRight = std::min(gapRight, part.min.x - kClearance);
    }
  }
  if (gapRight - gapLeft < pixels.Size().x) return 0;
  if (pixels.min.x < gapLeft) return gapLeft - pixels.min.x;
  if (pixels.max.x > gapRight) return gapRight - pixels.max.x;
  return 0;
}

Vec2 HudCover::Clearance(const Rect& pixels) const {
  const std::vector<Rect> covers = OnScreen(top);
  Rect place = pixels;
  const float down = DownwardClear(covers, place);
  place.min.y -= down;
  place.max.y -= down;
  const float along = SidewaysClear(place);
  place.min.x += along;
  place.max.x += along;
  std::vector<Rect> all = OnScreen(sides);
  all.insert(all.end(), covers.begin(), covers.end());
  return {along, -down - DownwardClear(all, place)};
}

std::vector<Rect> GroundMark::Shown() {
  std::vector<Rect> shown = ShownOnGround();
  for (Rect& mark : shown) mark = Camera::WorldToScreen().Apply(mark);
  return shown;
}

std::vector<Rect> GroundMark::ShownOnGround() {
  std::vector<Rect> shown;
  for (GroundMark* mark : ShownMarks().All()) {
    const auto* sprite = mark->Object().Find<SpriteRenderer>();
    const std::optional<Rect> bounds = sprite ? sprite->LocalBounds() : std::nullopt;
    if (!bounds || !sprite->IsEnabled()) continue;
    shown.push_back(mark->Object().World().Apply(*bounds));
  }
  return shown;
}

void GroundMark::OnEnable() { ShownMarks().Add(*this); }

void GroundMark::OnDisable() { ShownMarks().Remove(*this); }

namespace {

/// The screen pixels of the shown cards of the world that lie outside the owner of `object`.
/// Bubbles are left out: they slide aside themselves.
std::vector<Rect> OthersCards(const SceneObject& object) {
  const SceneObject& owner = object.Parent() ? *object.Parent() : object;
  std::vector<Rect> cards;
  for (const WorldCard& card : ShownWorldCards()) {
    const SceneObject& drawn = card.canvas->Object();
    if (!drawn.IsWithin(owner) && !drawn.FindInParents<BubbleText>()) {
      cards.push_back(card.pixels);
    }
  }
  return cards;
}

bool LiesOverOthers(const SceneObject& object, const Rect& pixels) {
  const std::vector<Rect> cards = OthersCards(object);
  return std::ranges::any_of(cards, [&pixels](const Rect& card) { return card.Overlaps(pixels); });
}

/// Whether `pixels` would lie over a pad or a ring, or over a card of the world other than the one
/// that `object` is drawn on or draws. Bubbles are left out: they slide aside themselves.
bool LiesOverAnother(const SceneObject& object, const Rect& pixels) {
  std::vector<Rect> kept = GroundMark::Shown();
  for (const WorldCard& card : ShownWorldCards()) {
    const SceneObject& drawn = card.canvas->Object();
    const bool isOwn = drawn.IsWithin(object) || object.IsWithin(drawn);
    if (!isOwn && !drawn.FindInParents<BubbleText>()) kept.push_back(card.pixels);
  }
  return std::ranges::any_of(kept, [&pixels](const Rect& card) { return card.Overlaps(pixels); });
}

}  // namespace

void KeepClearOfHud::Start() { restingPlace_ = Object().LocalPosition(); }

void KeepClearOfHud::OnEnable() { ClearedCards().Add(*this); }

void KeepClearOfHud::OnDisable() {
  ClearedCards().Remove(*this);
  restingRect_.reset();
}

std::optional<Rect> KeepClearOfHud::StoodAt() {
  for (const KeepClearOfHud* card : ClearedCards().All()) {
    const bool isStood = card->isStoodAt && card->restingRect_ && card->isStoodAt();
    if (isStood && card->Object().IsActive()) return card->restingRect_;
  }
  return std::nullopt;
}

namespace {

Rect ScreenRect(const Rect& world) {
  return {Camera::WorldToScreen(world.min), Camera::WorldToScreen(world.max)};
}

bool IsOnScreen(const Rect& world) {
  return ScreenRect(world).Overlaps(Rect({0, 0}, Screen::Size()));
}

}  // namespace

void KeepClearOfHud::LateUpdate() {
  SceneObject& object = Object();
  object.SetLocalPosition(restingPlace_);
  const HudCover* cover = HudCover::FindInstance();
  const RectTransform* shape = frame ? frame.Get() : object.Find<RectTransform>();
  if (!cover || !shape) return;
  if (switchesSides && LiesOverOthers(object, ScreenRect(shape->WorldRect()))) {
    object.SetLocalPosition({-restingPlace_.x, restingPlace_.y});
    if (LiesOverOthers(object, ScreenRect(shape->WorldRect()))) {
      object.SetLocalPosition(restingPlace_);
    }
  }
  const Rect place = shape->WorldRect();
  restingRect_ = place;
  const Rect pixels = ScreenRect(place);
  if (pixels.max.x <= pixels.min.x) return;
  if (tellsOf && !IsOnScreen(tellsOf())) return;
  const Affine toScreen = Camera::WorldToScreen();
  const Vec2 reach = room * Vec2(Length(toScreen.xAxis), Length(toScreen.yAxis));
  Vec2 shift = cover->Clearance(pixels);
  // Up off the buttons along the bottom and the bag's count, unless that puts it onto a pad or
  // another card, which it would hide where the HUD now hides it.
  const float rise = cover->BottomRise({pixels.min + shift, pixels.max + shift});
  const Vec2 risen = shift + Vec2{0, rise};
  if (rise > 0 && !LiesOverAnother(object, {pixels.min + risen, pixels.max + risen})) shift = risen;
  if (const std::optional<Rect> figure = risesAbove ? risesAbove() : std::nullopt) {
    // Up over his head, unless the HUD lies there.
    const Rect over{Camera::WorldToScreen(figure->min), Camera::WorldToScreen(figure->max)};
    const Rect moved{pixels.min + shift, pixels.max + shift};
    const Vec2 above{0, over.max.y + kClearance - moved.min.y};
    const Rect lifted{moved.min + above, moved.max + above};
    const bool isClear = cover->Clearance(lifted) == Vec2(0, 0) && cover->BottomRise(lifted) == 0;
    if (over.Overlaps(moved) && isClear) shift += above;
  }
  if (slidesOffOthers) {
    // Aside from the others' cards, and not back under the HUD.
    const float gap = kGapToOthers * Length(toScreen.xAxis);
    std::vector<Rect> inTheWay;
    for (const Rect& card : OthersCards(object)) inTheWay.push_back(card.Grown(gap));
    const std::vector<Rect> hud = cover->Parts();
    inTheWay.insert(inTheWay.end(), hud.begin(), hud.end());
    if (const std::optional<Vec2> way =
            WayOff(inTheWay, {pixels.min + shift, pixels.max + shift})) {
      shift += *way;
    }
  }
  if (shift.x == 0 && shift.y == 0) return;
  if (std::abs(shift.x) > reach.x || -shift.y > reach.y) return;
  if (keepsOffOthers && LiesOverOthers(object, {pixels.min + shift, pixels.max + shift})) return;
  const Vec2 moved = Camera::ScreenToWorld(pixels.min + shift) - Camera::ScreenToWorld(pixels.min);
  object.SetPosition(object.Position() + moved);
}

}  // namespace game
