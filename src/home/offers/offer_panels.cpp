/*
 * Fills offer popups with what their callers pass in. The reward comes from outside: `OnClaim`
 * attaches it to a button, while the setup methods change only what is seen. `ShowPrice` is the
 * part that single offers share; `PanelMount` calls it on itself and `SetupUiBoostHarvest` on the
 * panel that sits on the same object.
 */
#include "home/offers/offer_panels.h"

#include "core/flow/game_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace game {

void OfferPanel::OnClaim(Button& button, const Referable& owner, std::function<void()> claim) {
  button.onClick.AddListener(owner, std::move(claim));
  button.onClick.AddListener(*this, [this] { Hide(); });
}

void PanelChest::SetupPanel(bool isFree, int valueCoin, int valueGem, int mulValue) {
  btnadstxt->SetParameter("x", std::to_string(mulValue));
  multipliertxt->SetText(fmt::format("x{}", mulValue));
  iconads->SetActive(!isFree);
  adsimg->SetActive(!isFree);
  adsClaimBtn->Object().SetActive(!isFree);

  descriptionCointxt->SetText(std::to_string(valueCoin));
  descriptionGemtxt->SetText(std::to_string(valueGem));
  // A prize of zero is hidden along with its part of the popup: 500 coins and 0 gems show the
  // coins alone.
  prizeCoin->SetActive(valueCoin > 0);
  prizeGem->SetActive(valueGem > 0);
}

void PanelChest::ShowQuests(int quests) {
  if (quests <= 1) {
    titleTxt->SetTerm("offer_chest_title");
    return;
  }
  titleTxt->SetTerm("offer_chest_title_quests");
  titleTxt->SetParameter("count", std::to_string(quests));
}

void SingleOfferPanel::ShowPrice(bool isFree) {
  iconads->SetActive(!isFree);
  SceneObject& caption = adstxt->Object();
  // With its icon hidden, the caption moves to x 0 and keeps its height.
  if (isFree) caption.SetLocalPosition({0, caption.LocalPosition().y});
}

void PanelMount::SetupPanel(bool isFree) {
  ShowPrice(isFree);
  Log("{}", id);
  for (const MountScriptable& mount : GameManager::Instance().mountScriptables) {
    if (mount.id != id) continue;
    Log("{} get pet", id);
    AddAnimatedSkeleton(spineContainer->AddChild("pet"), mount.petPreview);
    // The first match ends the search, so one pet at most is added. An unknown `id` adds none.
    return;
  }
}

void SetupUiBoostHarvest::SetupPanel(bool isFree) {
  auto& panel = Object().Get<PanelBoostHarvest>();
  panel.icon->sprite = sprite;
  panel.titleTxt->SetTerm(title);
  panel.descriptiontxt->SetTerm(description);
  panel.ShowPrice(isFree);
}

}  // namespace game
