#pragma once

#include "core/messages/message.h"
#include "core/prelude.h"

namespace game {

/// Swaps the icon of an advert button for a ticket while the player holds one.
class AdvertIcon : public Component, public IMessageHandle {
 public:
  void SetupSprite();
  void Handle(const Message& /*message*/) override { SetupSprite(); }

 protected:
  const Sprite* defaultSprite = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Show(const Sprite* sprite, bool isTicket) = 0;
};

/// For an image of the interface.
class SetupBtnAds : public AdvertIcon {
 public:
  /// Gives the image the advert icon's own size.
  bool isNativeSize = true;

 private:
  void Awake() override;
  void Show(const Sprite* sprite, bool isTicket) override;
};

/// For a sprite in the world.
class SetupBtnAdsWorld : public AdvertIcon {
 private:
  void Awake() override;
  void Show(const Sprite* sprite, bool isTicket) override;
};

}  // namespace game
