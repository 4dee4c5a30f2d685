/*
 * Fills the window for one piece and carries out wearing and upgrading on the saved player.
 * SetupPanel must come first, since the other actions work on the piece it stores. Wearing moves
 * the shared record between the worn and the carried list. An upgrade checks the price, pays one
 * step and fills the window again; the inventory behind it is told only when the window hides.
 */
#include "combat/equipment/info_equipment_panel.h"

#include "combat/equipment/inventory_cells.h"
#include "core/config/data_factory.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/utils/number_format.h"
#include "core/utils/utils.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {
namespace {

using Pieces = std::vector<std::shared_ptr<EquipmentData>>;

/// Single steps end here.
constexpr int kTopLevel = 100;
constexpr const char* kGainColor = "#3f9a3f";
constexpr const char* kShortColor = "#c8463f";

// Compares pointers, not contents, so two pieces with equal values stay distinct.
bool Holds(const Pieces& pieces, const std::shared_ptr<EquipmentData>& piece) {
  return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
}

/// Does nothing unless the piece is in `from`.
void Move(std::shared_ptr<EquipmentData> piece, Pieces& from, Pieces& to) {
  // The piece is taken by value, so it stays alive while its entry is erased. A null piece matches
  // no entry, which makes a move from a free slot harmless.
  if (std::erase(from, piece) > 0) to.push_back(std::move(piece));
}

// Pieces without a definition are passed over, as their slot is unknown.
std::shared_ptr<EquipmentData> WornAt(EquipSlotType slot) {
  for (const auto& piece : SavedPlayer().equipmentWear) {
    const EquipmentScriptableObj* definition = piece->GetScriptableObjEquipment();
    if (definition && definition->slotType == slot) return piece;
  }
  return nullptr;
}

const BlueprintData* StackOf(BlueprintType type) {
  for (const BlueprintData& stack : SavedPlayer().blueprintDatas) {
    if (stack.blueprintType == type) return &stack;
  }
  return nullptr;
}

std::string StatText(float now, float next) {
  // Stats of 10 now and 12 next read as "10 +2", with the gain in colour.
  return fmt::format("{} {}", now, Utils::AddColor(fmt::format("+{}", next - now), kGainColor));
}

/// A met cost reads as the price alone, as on the price buttons; a short one also shows, in red,
/// how much of it is held.
std::string CostText(double owned, double price) {
  // An empty cost table yields an infinite price, which has no number to show.
  if (std::isinf(price)) return "-";
  if (owned >= price) return Common::CovertNum(price);
  const std::string amount = Utils::AddColor(Common::CovertNum(owned), kShortColor);
  return fmt::format("{}/{}", amount, Common::CovertNum(price));
}

}  // namespace

void InfoEquipmentPanel::SetupPanel(std::shared_ptr<EquipmentData> record) {
  equipmentData = std::move(record);
  const EquipmentScriptableObj* definition = equipmentData->GetScriptableObjEquipment();
  // Without a definition there is no name, stat or price to show, so the window closes instead.
  if (!definition) return Hide();
  ShowStats(*definition);
  ShowTier();
  ShowCost(*definition);
  ShowWearing();
  Send(KyrMessageType::OnUpdatePlayerStat);
}

void InfoEquipmentPanel::ShowStats(const EquipmentScriptableObj& definition) {
  LoadIcon(*equipmentImg, definition.equipmentName);
  nametxt->SetTerm(definition.NameTerm());
  ShowLevel(*leveltxt, *equipmentData);

  const int level = equipmentData->level;
  // The sum is taken as a double, so the largest int level does not overflow before it is made an
  // int again.
  const int next = Truncate(level + 1.0);
  atktxt->SetText(StatText(definition.GetDamage(level), definition.GetDamage(next)));
  hptxt->SetText(StatText(definition.GetHp(level), definition.GetHp(next)));
}

void InfoEquipmentPanel::ShowTier() {
  const std::size_t tier = TierIndex(equipmentData->tier);
  tierImg->sprite = SpriteController::Instance().listSpriteTier[tier];
  tierImg->SetNativeSize();
  tierBackImg->sprite = SpriteController::Instance().listSpriteBGTier[tier];
  tiertxt->SetTerm(fmt::format("tier_{}", NamesOf(Tier{})[tier]));

  commontxt->SetTerm(EquipmentScriptableObj::CommonInfo());
  raretxt->SetTerm(EquipmentScriptableObj::RareInfo());
  epictxt->SetTerm(EquipmentScriptableObj::EpicInfo());
  legendtxt->SetTerm(EquipmentScriptableObj::LegendInfo());
  if (mythictxt) mythictxt->SetTerm(EquipmentScriptableObj::MythicInfo());
}

void InfoEquipmentPanel::ShowCost(const EquipmentScriptableObj& definition) {
  const int level = equipmentData->level;
  const BlueprintData* stack = StackOf(definition.blueprintType);
  LoadIcon(*blueprintImg, NameOf(definition.blueprintType));
  // A player without a stack of this type counts as holding 0.
  ticketxt->SetText(CostText(stack ? stack->value : 0, definition.GetPriceBlueprint(level)));
  cointxt->SetText(CostText(Data().Coin(), definition.GetPrice(level)));
  for (const Ref<Image>& face : upgradeFaces) {
    // The faces also turn grey at the top level, even when the price shown could be paid.
    face->SetSprite(CheckIfCanUpgrade() ? "Ui/button_green" : "Ui/button_grey");
  }
}

void InfoEquipmentPanel::ShowWearing() {
  isEquip = Holds(SavedPlayer().equipmentWear, equipmentData);
  equiptxt->SetTerm(isEquip ? "UI_Equipment_Unequip" : "UI_Equipment_Equip");
  equipImg->SetActive(!isEquip);
}

void InfoEquipmentPanel::UpdateBtn() {
  if (!equipmentData) return;
  if (const auto* definition = equipmentData->GetScriptableObjEquipment()) ShowCost(*definition);
}

void InfoEquipmentPanel::Hide() {
  // The exchange clears the flag as it reads it, so one round of upgrades sends one refresh and
  // merely looking at a piece sends none.
  if (std::exchange(hasUpgraded_, false)) Send(KyrMessageType::OnUpdateInventory);
  UIWindow::Hide();
}

void InfoEquipmentPanel::Equip() {
  const EquipmentScriptableObj* definition = equipmentData->GetScriptableObjEquipment();
  if (!definition) return;
  Pieces& worn = SavedPlayer().equipmentWear;
  Pieces& carried = SavedPlayer().equipmentInBag;
  // A piece found in neither list is left where it is; the window and the listeners are still
  // refreshed.
  if (Holds(worn, equipmentData)) {
    Move(equipmentData, worn, carried);
  } else if (Holds(carried, equipmentData)) {
    // The old piece must leave first. With the new one already worn, WornAt could find that one
    // and send it straight back to the bag.
    Move(WornAt(definition->slotType), worn, carried);
    Move(equipmentData, carried, worn);
  }
  ShowWearing();
  Send(KyrMessageType::OnUpdateInventory);
  Send(KyrMessageType::OnUpdatePlayerStat);
  Send(KyrMessageType::OnUpdateCharacterSkin);
}

bool InfoEquipmentPanel::CanPayStep() const {
  const EquipmentScriptableObj* definition = equipmentData->GetScriptableObjEquipment();
  const int level = equipmentData->level;
  // A negative level is refused here, because the price lookup would clamp it to the first entry
  // and let it pass.
  if (!definition || level < 0) return false;
  const BlueprintData* stack = StackOf(definition->blueprintType);
  // Both costs must be covered at once. A missing stack refuses the step even at a price of 0.
  return stack && definition->GetPriceBlueprint(level) <= stack->value &&
         definition->GetPrice(level) <= Data().Coin();
}

bool InfoEquipmentPanel::CheckIfCanUpgrade() const {
  // Level 99 may still step to 100, and 100 is refused.
  return equipmentData->level < kTopLevel && CanPayStep();
}

// Call it only after CanPayStep has passed: the definition is used without a check, and neither
// purse is compared again.
void InfoEquipmentPanel::PayStep(std::string_view reason) {
  const EquipmentScriptableObj& definition = *equipmentData->GetScriptableObjEquipment();
  // Keeps the old level for the prices while the piece moves on. A step from 4 to 5 pays the
  // entries at index 4.
  const int level = equipmentData->level++;
  SavedPlayer().RemoveBlueprint(
      {definition.blueprintType, Truncate(definition.GetPriceBlueprint(level))});
  // The coins go last, so that their save holds the whole step.
  Data().ChangeCoin(-definition.GetPrice(level), reason);
  hasUpgraded_ = true;
}

void InfoEquipmentPanel::Upgrade() {
  if (!CheckIfCanUpgrade()) return;
  PayStep("upgrade_equipment");
  // Filling the window again shows the new stats and recolours the buttons by what is left.
  SetupPanel(equipmentData);
}

void InfoEquipmentPanel::UpgradeMax() {
  const DataFactory& tables = DataFactory::Instance();
  // The shorter table sets the end: with 30 coin and 25 blueprint entries the loop stops at level
  // 25. Past that, lookups would repeat the last entry, which single steps accept up to kTopLevel.
  const auto tableEnd = static_cast<int>(
      std::min(tables.GetEquipmentCoinCost().size(), tables.GetEquipmentBlueprintCost().size()));
  while (equipmentData->level < tableEnd && CanPayStep()) PayStep("upgrade_max_equipment");
  SetupPanel(equipmentData);
}

}  // namespace game
