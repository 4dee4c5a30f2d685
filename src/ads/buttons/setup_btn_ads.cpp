/*
 * Picks an advert button's sprite by whether a ticket is held, on enabling and again on each
 * OnUpdateBtnAds message. The base class decides and the subclasses draw. Awake must store the
 * default sprite before the first Show overwrites it.
 */
#include "ads/buttons/setup_btn_ads.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/visuals/sprite_controller.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float kWorldTicketScale = 0.7f;

}  // namespace

void AdvertIcon::OnEnable() {
  SetupSprite();
  Subscribe(*this, {KyrMessageType::OnUpdateBtnAds});
}

void AdvertIcon::OnDisable() { Unsubscribe(*this); }

void AdvertIcon::SetupSprite() {
  const bool isTicket = Data().Ticket() > 0;
  Show(isTicket ? &Sprites::Get(IconName("Ticket")) : defaultSprite, isTicket);
}

void SetupBtnAds::Awake() { defaultSprite = Object().Get<Image>().sprite; }

void SetupBtnAds::Show(const Sprite* sprite, bool isTicket) {
  Image& image = Object().Get<Image>();
  image.sprite = sprite;
  if (isNativeSize && !isTicket) image.SetNativeSize();
}

void SetupBtnAdsWorld::Awake() { defaultSprite = Object().Get<SpriteRenderer>().sprite; }

void SetupBtnAdsWorld::Show(const Sprite* sprite, bool isTicket) {
  Object().Get<SpriteRenderer>().sprite = sprite;
  // The scale is set in both cases, so the sprite returns to full size when the last ticket is
  // spent.
  Object().SetScale(isTicket ? kWorldTicketScale : 1);
}

}  // namespace game
