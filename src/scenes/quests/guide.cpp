#include "scenes/quests/guide.h"

#include "core/ui/hud_cover.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_relay.h"
#include "player/player_controller.h"
#include "quests/panels/tut_panel.h"
#include "quests/tutorials/guide_trail.h"
#include "quests/tutorials/line_path.h"
#include "scenes/theme/ornaments.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

/// Over the pads, paths and shadows on the ground.
constexpr int kGuideOrder = 5;
constexpr Vec2 kArrowOffset{0, 1.15f};
constexpr float kGlowScale = 2.6f;
constexpr Vec2 kHandSize{128, 152};
constexpr Vec2 kFingertip{0.19f, 0.95f};
/// From the bottom of a world button, where the fingertip touches it.
constexpr Vec2 kWorldButtonTouch{10, 30};
/// Farther than any screen reaches from the highlight.
constexpr float kShadeReach = 4000;
constexpr const char* kRingSprite = "Ui/guide_ring";
/// How near the ring round a tree or a rock his figure puts what it marks in his reach: a player
/// stops beside what he is to work, as much as a step short of the ring, and takes him to be at
/// it.
constexpr float kMarkedReach = 0.75f;

/// Darkens all that lies round the rectangle of `hole`.
void AddShadeAround(SceneObject& hole) {
  using namespace anchor;
  const Vec2 wide{2 * kShadeReach, kShadeReach};
  const Vec2 tall{kShadeReach, 0};
  for (const Placement& side : {Placement{kTopLeft, kTopRight, kBottom, {0, 0}, wide},
                                Placement{kBottomLeft, kBottomRight, kTop, {0, 0}, wide},
                                Placement{kBottomLeft, kTopLeft, kRight, {0, 0}, tall},
                                Placement{kBottomRight, kTopRight, kLeft, {0, 0}, tall}}) {
    AddRect(hole, "shade", side).Add<Image>(theme::kShade);
  }
}

void Dress(TutPanel& panel) {
  SceneObject& object = panel.Object();
  AddRect(object, "blocker").Add<Image>(Color().WithAlpha(0)).raycastTarget = true;

  SceneObject& highlight = AddRect(object, "highlight", Placement::Centred(Vec2(kShadeReach)));
  AddShadeAround(highlight);
  AddImage(highlight, "frame", Placement::Stretched(Margins::All(-14)), "Ui/slot_selected");
  panel.highlight = RectTransform::Of(highlight);
  panel.fakeButton = MakeButton(AddRect(highlight, "tut_button"));
  panel.fakeButton->interactable = false;
  OnClick(*panel.fakeButton, panel, &TutPanel::OnclickTut);
  panel.hand = AddGuideHand(object, anchor::kCentre);
  panel.hand->SetActive(false);
}

/// The ring as drawn, and a step round it.
Shape MarkedReach() {
  const std::vector<Vec2> drawn = GuideRingOutline().points;
  Rect bounds = Rect::Around(drawn.front(), {0, 0});
  for (const Vec2 corner : drawn) bounds = bounds.Including(corner);
  return Shape::Ellipse(bounds.Grown(kMarkedReach));
}

}  // namespace

void LeadToWhatIsShort(Component& owner, ShortNotice& notice, Lacking lacking) {
  owner.Object().Add<ShortLead>(notice, std::move(lacking));
}

Shape GuideRingOutline() { return DrawnOutline(Sprites::Get(kRingSprite)); }

LinePath& AddGuide(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Guide");
  auto& guide = object.Add<LinePath>();
  guide.line = object.Add<GuideTrail>(Sprites::Get("Ui/guide_dot"));
  guide.line->order = kGuideOrder;

  SceneObject& point = object.AddChild("guide_point");
  point.SetActive(false);
  guide.triggerPoint = point.Add<Collider>(GuideRingOutline(), ColliderKind::Trigger);
  guide.triggerPoint->Sense(PlayerController::kFigureTag);
  point.Add<LineTriggerPoint>();
  guide.ringCover =
      AddTrigger(point.AddChild("marked_reach"), MarkedReach(), PlayerController::kFigureTag);

  guide.glow = AddSprite(point, "glow", "Fx/glow", {0, 0}, Layer::Ground);
  guide.glow->color = theme::kGold;
  guide.glow->Object().SetScale({kGlowScale, kGlowScale * 0.7f});
  guide.glow->SetEnabled(false);
  SpriteRenderer& ring = AddSprite(point, "ring", kRingSprite, {0, 0}, Layer::Ground);
  ring.order = kGuideOrder;
  ring.Object().Add<GroundMark>();
  guide.arrow = AddSprite(point, "arrow", "Ui/arrow", kArrowOffset, Layer::Air).Object();
  point.Add<Animator>("guide/point");
  return guide;
}

SceneObject& AddGuideHand(SceneObject& parent, Vec2 anchorPoint, Vec2 offset) {
  SceneObject& hand = AddRect(parent, "hand", Placement::At(anchorPoint, offset, {0, 0}));
  const Placement placement{.pivot = kFingertip, .size = kHandSize};
  AddImage(hand, "look", placement, "Ui/hand").Object().Add<Animator>("guide/hand", Clock::Real);
  return hand;
}

SceneObject& AddWorldButtonHand(SceneObject& button) {
  SceneObject& hand = AddGuideHand(button.Child("look/canvas"), anchor::kBottom, kWorldButtonTouch);
  hand.SetActive(false);
  return hand;
}

void BuildTutPanelFirstAI(SceneObject& object) { Dress(object.Add<TutPanelFirstAI>()); }

void BuildTutPanelAiBuilding(SceneObject& object) { Dress(object.Add<TutPanelAiBuilding>()); }

void BuildTutPanelEquipment(SceneObject& object) { Dress(object.Add<TutPanelEquipment>()); }

}  // namespace game
