#pragma once

#include <functional>
#include <string>

#include "core/ui/ui_window.h"

namespace game {

/// A popup that presents what somebody else offers. The opener attaches the claim.
class OfferPanel : public UIWindow {
 public:
  Ref<Label> titleTxt;
  Ref<Button> adsClaimBtn;
  /// Claims without an advert.
  Ref<Button> noadsBtn;

  /// A press on `button` runs `claim` and closes the popup.
  void OnClaim(Button& button, const Referable& owner, std::function<void()> claim);
};

class PanelChest : public OfferPanel {
 public:
  Ref<SceneObject> prizeCoin;
  Ref<SceneObject> prizeGem;
  Ref<Label> descriptionCointxt;
  Ref<Label> descriptionGemtxt;
  Ref<Label> btnadstxt;
  Ref<SceneObject> iconads;
  /// The badge that shows the multiplier.
  Ref<SceneObject> adsimg;
  Ref<Label> multipliertxt;

  void SetupPanel(bool isFree, int valueCoin, int valueGem, int mulValue);
  /// The title says how many quests' rewards the chest brings, where it brings more than one:
  /// one who claimed two saw only one chest come, and took a reward for lost.
  void ShowQuests(int quests);
};

/// An offer with one claim, `adsClaimBtn`, which takes an advert unless it is a gift.
class SingleOfferPanel : public OfferPanel {
 public:
  Ref<Label> descriptiontxt;
  /// The caption of the claim.
  Ref<Label> adstxt;
  Ref<SceneObject> iconads;

  void ShowPrice(bool isFree);
};

class PanelMount : public SingleOfferPanel {
 public:
  Ref<SceneObject> spineContainer;
  /// The mount to show; set it before `SetupPanel`.
  std::string id;

  void SetupPanel(bool isFree);
};

class SetupUiBoostHarvest;

class PanelBoostHarvest : public SingleOfferPanel {
 public:
  Ref<Image> icon;
  Ref<SetupUiBoostHarvest> axeboost;
  Ref<SetupUiBoostHarvest> pickaxeboost;
  Ref<SetupUiBoostHarvest> scytheboost;
};

/// Fills the `PanelBoostHarvest` of its object for one tool.
class SetupUiBoostHarvest : public Component {
 public:
  /// Both are terms.
  std::string title;
  std::string description;
  const Sprite* sprite = nullptr;

  void SetupPanel(bool isFree);
};

}  // namespace game
