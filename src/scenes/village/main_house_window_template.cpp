/*
 * Builds the main house's upgrade window from the rows of its content file. ListHeight sizes the
 * frame first, then each row becomes an UpgradeItem holding its costs and stats, with its widgets
 * attached. One guide hand belongs to the window and is shared by the tutorials of all rows. Rows
 * name their UpgradeKind by a string that is checked on reading, and the later steps rely on that
 * check.
 */
#include "engine/assets/assets.h"
#include "scenes/ads/advert_buttons.h"
#include "scenes/quests/guide.h"
#include "scenes/theme/theme.h"
#include "scenes/village/village_templates.h"
#include "world/main_house/main_house_window.h"
#include "world/main_house/upgrade_kind.h"

namespace game {
namespace {

// Without the gap between rows, which ListHeight adds.
constexpr float kRowHeight = 230;
/// With more rows than this the list scrolls, and shows half a row to say so.
constexpr float kMostRows = 4.5f;
/// From the right end of the button at which it points.
constexpr Vec2 kHandOffset{-76, -26};
// Clears the icon slot, which ends at 26 + 170 = 196, by 18.
constexpr float kTextLeft = 214;
// Clears the price button, which takes 24 + 236 = 260 from the right edge, by 10.
constexpr float kTextRight = 270;

struct UpgradeRow {
  std::string kind;
  std::string icon;
  /// Terms: the subject, and the gain {from} one value {to} the next.
  std::string name;
  std::string info;
  int baseCost = 0;
  int costPerLevel = 0;
  int maxcostLv = 0;
  float baseStat = 0;
  float statPerLevel = 0;

  void Describe(Fields& field) {
    field.Required("kind", kind);
    // AddUpgradeRow and ListHeight dereference what Find returns without testing it, so an unknown
    // kind has to be caught here. The check needs `kind` to have been read first.
    field.Check(UpgradeKind::Find(kind) != nullptr, "unknown kind " + kind);
    field.Required("icon", icon);
    field.Required("name", name);
    field.Required("info", info);
    field.Required("baseCost", baseCost);
    field.Required("costPerLevel", costPerLevel);
    field.Required("maxcostLv", maxcostLv);
    field.Required("baseStat", baseStat);
    field.Required("statPerLevel", statPerLevel);
  }
};

struct UpgradeContent {
  static constexpr const char* kAddress = "data/main_house.json";
  std::vector<UpgradeRow> rows;

  void Describe(Fields& field) { field.Required("rows", rows); }
};

void AddRowWidgets(UpgradeItem& item, const UpgradeRow& row) {
  SceneObject& object = item.Object();
  Image& highlight = AddImage(object, "highlight", Placement::Stretched(), "Ui/slot_selected");
  item.highligtBg = highlight.Object();
  // Off until the row is to stand out; it covers the whole row and is added before the other
  // widgets so that they lie over it.
  item.highligtBg->SetActive(false);
  AddIconSlot(object, "slot", Placement::Docked(anchor::kLeft, {26, 0}, {170, 170}), row.icon);
  item.leveltxt = AddLabel(object, "name", Placement::AlongTop(110, {kTextLeft, 20, kTextRight, 0}),
                           theme::Aligned(theme::Sized(theme::kHeading, 44), anchor::kBottomLeft),
                           "main_house_row");
  // The subject is itself a term, so it is translated before it goes into the row's text as a
  // parameter.
  item.leveltxt->SetParameter("name", Localization::Translate(row.name));
  item.infotxt =
      AddLabel(object, "gain", Placement::AlongBottom(80, {kTextLeft, 0, kTextRight, 14}),
               theme::Aligned(theme::kNote, anchor::kTopLeft), row.info);
  item.upgradeBtn =
      AddPriceButton(object, "upgrade", Placement::Docked(anchor::kRight, {-24, 0}, {236, 130}));
}

// Copies the row's numbers into the item, then adds a tutorial for each quest that the kind names.
// A kind may name none, one or two, so the object can carry two UpgradeTutorial components, told
// apart by tutId.
UpgradeItem& AddUpgradeRow(SceneObject& list, const UpgradeRow& row, SceneObject& hand) {
  const UpgradeKind& kind = *UpgradeKind::Find(row.kind);
  SceneObject& object = AddRow(list, row.kind, kRowHeight);
  auto& item = object.Add<UpgradeItem>(kind);
  item.baseCost = row.baseCost;
  item.costPerLevel = row.costPerLevel;
  item.maxcostLv = row.maxcostLv;
  item.baseStat = row.baseStat;
  item.statPerLevel = row.statPerLevel;
  AddRowWidgets(item, row);

  for (const std::string_view quest : {kind.questAtLevel2, kind.questAtLevel4}) {
    if (quest.empty()) continue;
    auto& tutorial = object.Add<UpgradeTutorial>();
    tutorial.tutId = quest;
    // The same hand for every tutorial in the window.
    tutorial.tutHand = hand;
  }
  return item;
}

// Counts the rows whose kind has a level to find, and leaves out the gap after the last. Three
// such rows give 3 × 254 - 24 = 738; six are cut to 4.5 and give 1119.
float ListHeight(const std::vector<UpgradeRow>& rows) {
  const auto shown = std::ranges::count_if(rows, [](const UpgradeRow& row) {
    return UpgradeKind::Find(row.kind)->findLevel() != nullptr;
  });
  return std::min(static_cast<float>(shown), kMostRows) * (kRowHeight + theme::kGap) - theme::kGap;
}

}  // namespace

void BuildMainHouseWindow(SceneObject& object) {
  const std::vector<UpgradeRow>& rows = Content<UpgradeContent>().rows;
  auto& window = object.Add<MainHouseWindow>();
  // The frame takes its height when it is made, so the list is measured before any row exists.
  const WindowFrame frame = AddWindowFrame(window, "main_house_title", ListHeight(rows));
  SceneObject& content = frame.content;
  window.title = frame.title;
  AddCoinAdvertButton(window);
  // Must be set before the loop below, which adds the rows to it.
  window.content = AddScrollList(content, "list", Placement::Stretched()).Content();
  SceneObject& hand = AddGuideHand(object, anchor::kRight, kHandOffset);
  hand.SetActive(false);
  // Rows are made in the order of the content file, including any that ListHeight did not count.
  for (const UpgradeRow& row : rows) {
    window.upgradeItems.emplace_back(AddUpgradeRow(*window.content, row, hand));
  }
}

}  // namespace game
