#pragma once

#include "core/messages/message.h"

namespace game {

/// The top of the HUD: the account level and its bar, and the points to which rewards fly.
class TopPlayerInfo : public Component, public IMessageHandle {
 public:
  /// Experience flies here.
  Ref<Label> lvtxt;
  Ref<Slider> sliderLv;
  Ref<Image> imgFill;
  Ref<SceneObject> iconCoin;
  Ref<SceneObject> iconGem;
  Ref<SceneObject> iconTicket;

  /// Also stores a level that has newly been reached.
  void UpdateTopPlayerInfo();
  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
