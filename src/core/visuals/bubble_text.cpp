#include "core/visuals/bubble_text.h"

#include "core/ui/hud_cover.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr double kShownSeconds = 4;
constexpr Vec2 kPadding{60, 48};
/// Pixels kept between a balloon and the side of the screen.
constexpr float kScreenMargin = 8;
/// How near the balloon's rounded corners the tail may come, in its own units.
constexpr float kTailInset = 40;
/// World units from where a remark about a place was made at which its speaker has left the place.
constexpr float kLeftReach = 0.9f;

Rect Moved(const Rect& rect, Vec2 shift) { return {rect.min + shift, rect.max + shift}; }

/// What the world shows that a bubble on the canvas `own` keeps clear of: the pads and rings, the
/// cards, and the bubbles drawn in front of it. Those drawn behind it keep clear of it in turn.
std::vector<Rect> InTheWay(const Canvas* own) {
  std::vector<Rect> cards = GroundMark::Shown();
  bool isBehind = false;
  for (const WorldCard& card : ShownWorldCards()) {
    if (card.canvas == own) {
      isBehind = true;
    } else if (!isBehind || !card.canvas->Object().FindInParents<BubbleText>()) {
      cards.push_back(card.pixels);
    }
  }
  return cards;
}

}  // namespace

void BubbleText::Show() {
  const bool showsText = txt->Object().IsActiveSelf();
  balloon->Frame().SetSize((showsText ? txt->TextSize() : icon->Frame().Size()) + kPadding);
  Object().SetActive(true);
  RestartRoutine(hiding_, HideLater());
}

void BubbleText::ShowTerm(std::string term) {
  SetTerm(std::move(term));
  Show();
}

void BubbleText::ShowIcon(const Sprite& sprite) {
  icon->sprite = &sprite;
  icon->Object().SetActive(true);
  txt->Object().SetActive(false);
  Show();
}

void BubbleText::SetTerm(std::string term) {
  txt->SetTerm(std::move(term));
  txt->Object().SetActive(true);
  icon->Object().SetActive(false);
}

void BubbleText::Start() { restingPlace_ = balloon->Object().LocalPosition(); }

/// Slides the balloon along so that no side of it leaves the screen, aside from the pads, the
/// boards and the bubbles in front of it, and down where the HUD would cover it, while its tail
/// goes on pointing at the speaker. Where that leaves it over the HUD, as a speaker behind the
/// bottom buttons, or puts it back onto a board, as one below a board under the top of the HUD,
/// it takes the shortest way off both.
void BubbleText::KeepOnScreen() {
  SceneObject& body = balloon->Object();
  body.SetLocalPosition(restingPlace_);
  const Rect place = balloon->Frame().WorldRect();
  const float left = Camera::WorldToScreen(place.min).x;
  const float right = Camera::WorldToScreen(place.max).x;
  if (right <= left) return;
  Vec2 shift{std::min(0.f, Screen::Size().x - kScreenMargin - right), 0};
  shift.x = std::max(shift.x, kScreenMargin - left);
  const Rect pixels{Camera::WorldToScreen(place.min), Camera::WorldToScreen(place.max)};
  // It slides aside no farther than its width, beyond which its tail would point at nobody.
  const float aside = right - left - std::abs(shift.x);
  const Canvas* own = body.FindInParents<Canvas>();
  std::vector<Rect> inTheWay = InTheWay(own);
  shift += ClearanceOf(inTheWay, Moved(pixels, shift), std::max(0.f, aside));
  if (const HudCover* cover = HudCover::FindInstance()) {
    shift += cover->Clearance(Moved(pixels, shift));
    const std::vector<Rect> hud = cover->Parts();
    inTheWay.insert(inTheWay.end(), hud.begin(), hud.end());
    if (const std::optional<Vec2> way = WayOff(inTheWay, Moved(pixels, shift))) shift += *way;
  }
  const float width = balloon->Frame().Size().x;
  const Vec2 moved = shift * width / (right - left);
  const float along = moved.x;
  body.SetLocalPosition(restingPlace_ + moved);
  const float reach = std::max(0.f, width / 2 - kTailInset);
  SceneObject& point = tail->Object();
  point.SetLocalPosition({std::clamp(-along, -reach, reach), point.LocalPosition().y});
}

void ShowBubbleNoti::LateUpdate() {
  if (!spot_) return;
  if (!bubbleText || !bubbleText->Object().IsActiveSelf()) {
    spot_.reset();
  } else if (Distance(Position(), *spot_) > kLeftReach) {
    bubbleText->Object().SetActive(false);
    spot_.reset();
  }
}

Routine BubbleText::HideLater() {
  co_await Seconds(kShownSeconds);
  Object().SetActive(false);
}

}  // namespace game
