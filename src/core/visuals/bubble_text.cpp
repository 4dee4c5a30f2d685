#include "core/visuals/bubble_text.h"

#include <algorithm>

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

/// The cards of the world that a bubble on the canvas `own` keeps clear of: the boards, and the
/// bubbles drawn in front of it. Those drawn behind it keep clear of it in turn.
std::vector<Rect> OthersCards(const Canvas* own) {
  // Found among all the canvases, as its own shows nothing while it is not drawn.
  const std::vector<Canvas*> order = Canvas::FrontToBack();
  const auto mine = std::ranges::find(order, own);
  const auto isBehind = [&order, mine](const Canvas* canvas) {
    return std::find(mine, order.end(), canvas) != order.end();
  };
  std::vector<Rect> cards;
  for (const WorldCard& card : ShownWorldCards()) {
    if (card.canvas == own) continue;
    if (!isBehind(card.canvas) || !card.canvas->Object().FindInParents<BubbleText>()) {
      cards.push_back(card.pixels);
    }
  }
  return cards;
}

bool IsOnTheScreen(Vec2 pixel) {
  const Vec2 size = Screen::Size();
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= size.x && pixel.y <= size.y;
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
/// it takes the shortest way off both. It is not drawn while its speaker is off the screen, nor
/// where it would still lie over a board or a bubble, as it then could only be told from theirs.
void BubbleText::KeepOnScreen() {
  SceneObject& body = balloon->Object();
  body.SetLocalPosition(restingPlace_);
  const std::optional<Vec2> moved = Place();
  body.SetActive(moved.has_value());
  if (!moved) return;
  body.SetLocalPosition(restingPlace_ + *moved);
  const float reach = TailReach();
  SceneObject& point = tail->Object();
  point.SetLocalPosition({std::clamp(-moved->x, -reach, reach), point.LocalPosition().y});
}

float BubbleText::TailReach() const {
  return std::max(0.f, balloon->Frame().Size().x / 2 - kTailInset);
}

std::optional<Vec2> BubbleText::Place() const {
  if (!IsOnTheScreen(Camera::WorldToScreen(Object().Position()))) return std::nullopt;
  const Rect place = balloon->Frame().WorldRect();
  const Rect pixels{Camera::WorldToScreen(place.min), Camera::WorldToScreen(place.max)};
  const float left = pixels.min.x;
  const float right = pixels.max.x;
  if (right <= left) return Vec2{0, 0};
  Vec2 shift{std::min(0.f, Screen::Size().x - kScreenMargin - right), 0};
  shift.x = std::max(shift.x, kScreenMargin - left);
  // It slides aside no farther than its tail can follow, beyond which it would point at nobody.
  const float width = balloon->Frame().Size().x;
  const float aside = TailReach() * (right - left) / width - std::abs(shift.x);
  const Canvas* own = balloon->Object().FindInParents<Canvas>();
  std::vector<Rect> covers = OthersCards(own);
  std::vector<Rect> inTheWay = GroundMark::Shown();
  inTheWay.insert(inTheWay.end(), covers.begin(), covers.end());
  shift += ClearanceOf(inTheWay, Moved(pixels, shift), std::max(0.f, aside));
  if (const HudCover* cover = HudCover::FindInstance()) {
    shift += cover->Clearance(Moved(pixels, shift));
    const std::vector<Rect> hud = cover->Parts();
    inTheWay.insert(inTheWay.end(), hud.begin(), hud.end());
    covers.insert(covers.end(), hud.begin(), hud.end());
    if (const std::optional<Vec2> way = WayOff(inTheWay, Moved(pixels, shift))) shift += *way;
  }
  // Where no way is left, it would lie over a board, a bubble or the HUD, or point at nobody.
  const Rect shown = Moved(pixels, shift);
  if (std::ranges::any_of(covers, [&shown](const Rect& card) { return card.Overlaps(shown); })) {
    return std::nullopt;
  }
  const Vec2 moved = shift * width / (right - left);
  if (std::abs(moved.x) > TailReach()) return std::nullopt;
  return moved;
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
