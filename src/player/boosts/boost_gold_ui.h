#pragma once

#include "player/boosts/boost_messages.h"

namespace game {

/// The HUD's countdown of a running boost.
class BoostGoldUI : public Component, public IMessageHandle {
 public:
  /// The row that is shown while the boost runs; the latest stands first among its siblings.
  Ref<SceneObject> ObjBoost;
  Ref<Image> fillImg;
  Ref<Image> iconImg;
  Ref<Label> txtTime;

  void Handle(const Message& message) override;
  virtual void SetupBoostUI() {}

 protected:
  explicit BoostGoldUI(const BoostMessages& messages) : messages_(messages) {}

  virtual void StartCountUI();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void EndCountUI();
  void CountingUI(float amount, TimeSpan remaining);

  BoostMessages messages_;
};

struct BoostGoldUIAxe : BoostGoldUI {
  BoostGoldUIAxe() : BoostGoldUI(kAxeMessages) {}
};

struct BoostGoldUIPickaxe : BoostGoldUI {
  BoostGoldUIPickaxe() : BoostGoldUI(kPickaxeMessages) {}
};

struct BoostGoldUIScythe : BoostGoldUI {
  BoostGoldUIScythe() : BoostGoldUI(kScytheMessages) {}
};

/// Shows the pet that is being ridden.
class BoostMount : public BoostGoldUI {
 public:
  BoostMount() : BoostGoldUI(kMountMessages) {}

 private:
  void StartCountUI() override;
  void UpdateMountPet();
};

}  // namespace game
