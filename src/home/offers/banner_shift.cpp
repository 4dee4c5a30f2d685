/*
 * Lifts parts at the bottom of the screen while an ad banner is shown and lowers them again
 * afterwards. FollowBanner calls the subclass's Shift once per change, with kLift or its negative,
 * so that the moves cancel out.
 */
#include "home/offers/banner_shift.h"

#include <cmath>

#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

void Raise(SceneObject* object, float distance) {
  if (object) object->SetLocalPosition(object->LocalPosition() + Vec2(0, distance));
}

}  // namespace

void BannerShift::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnHaveBannerShow, KyrMessageType::OnHaveBannerHide});
  FollowBanner();
}

void BannerShift::OnDisable() { Unsubscribe(*this); }

void BannerShift::FollowBanner() {
  if (isUp == Ads().isShownBanner) return;
  isUp = !isUp;
  Shift(isUp ? kLift : -kLift);
}

void AdjustButtonsHomePanel::Shift(float distance) {
  if (isUp) Log("adjust homepanel");
  Raise(buttonsBottom.Get(), distance);
}

void AdjustShopBottomForBannerAds::Shift(float distance) {
  if (bgBottom) {
    // The rise takes the sign of the shift. For a distance of 100 and a rise of 30 the panel grows
    // by 70; for -100 it shrinks by 70.
    const float bottomRise = std::copysign(bgBottomRise, distance);
    const float growth = distance - bottomRise;
    bgBottom->SetHeight(bgBottom->Size().y + growth);
    // Growth spreads around the pivot, so its share below the pivot is added to keep the lower
    // edge at the plain rise.
    Raise(&bgBottom->Object(), bottomRise + growth * bgBottom->Pivot().y);
  }
  for (const Ref<SceneObject>& part : {btn1, btn2, countdownbar}) Raise(part.Get(), distance);
}

void AnimButtonAppear::OnEnable() {
  if (auto* animator = Object().Find<Animator>()) animator->Play("Appear");
}

}  // namespace game
