/*
 * Shows a cost as rows with an icon, a missing amount and a fill, or a tick once the row is met.
 * RequireContainer makes such rows at run time from a template, keeps its own copies of the
 * required and received lists, and matches them to the rows by index.
 */
#include "world/buildings/item_require.h"

#include <fmt/core.h>

#include "core/visuals/sprite_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "world/buildings/transfer.h"

namespace game {
namespace {

constexpr Color kMetColor{0, 1, 0, 1};

}  // namespace

void itemRequire::SetupItem(const ItemsData& data, const ItemsData& dataReceived) {
  Show(NameOf(data.type), data.value, dataReceived.value);
}

void itemRequire::SetupItem(double coinRequire, double coinReceived) {
  Show("Coin", coinRequire, coinReceived);
}

void itemRequire::Show(std::string_view icon, double required, double received) {
  const bool isMet = received >= required;
  txt->SetText(fmt::format("{}", required - received));
  if (isMet) txt->SetColor(kMetColor);
  txt->Object().SetActive(!isMet);
  vtick->Object().SetActive(isMet);
  // The met case also keeps the division from a zero cost, since 0 of 0 counts as met. With 4 of
  // 10 received the fill is 0.4.
  fill->fillAmount = isMet ? 1 : Clamp01(static_cast<float>(received / required));
  LoadIcon(*image, icon);
}

void RequireContainer::SetupRequireContainer(const std::vector<ItemsData>& required,
                                             const std::vector<ItemsData>& received,
                                             double coinRequire, double coinReceive) {
  listItemDataRequire_ = required;
  listItemDataReceived_ = received;
  // UpdateContent reads both lists at the same index, so the received one must be at least as long
  // as the cost.
  PadRows(listItemDataReceived_, required);
  // With rows already there, only the lists change, and the display follows at the next
  // UpdateContent. A cost with other rows needs ResetContainer first.
  if (!listItemRequire.empty()) return;

  if (listItemRequireCoin.empty() && (coinRequire > 0 || coinReceive > 0)) {
    listItemRequireCoin.emplace_back(AddRow("Coin"))->SetupItem(coinRequire, coinReceive);
  }
  for (const ItemsData& row : required) {
    listItemRequire.emplace_back(AddRow(std::string(NameOf(row.type))));
  }
  UpdateContent();
}

void RequireContainer::ResetContainer() {
  for (auto* rows : {&listItemRequire, &listItemRequireCoin}) {
    // The objects go before the references to them are cleared. The copied lists stay, but
    // UpdateContent has no rows left to fill.
    for (const Ref<itemRequire>& row : *rows) row->Object().Destroy();
    rows->clear();
  }
}

void RequireContainer::UpdateContent() {
  // Bounded by the shorter of the two, because the lists can be replaced while older rows remain.
  // The coin row is not refreshed here.
  for (std::size_t i = 0; i < std::min(listItemRequire.size(), listItemDataRequire_.size()); ++i) {
    listItemRequire[i]->SetupItem(listItemDataRequire_[i], listItemDataReceived_[i]);
  }
}

itemRequire& RequireContainer::AddRow(std::string name) {
  SceneObject& parent = gridNormal ? *gridNormal : Object();
  return parent.Instantiate(std::move(name), itemRequireTemplate).Get<itemRequire>();
}

}  // namespace game
