/*
 * Builds the village's fields from their places on the map and the bonuses in the content file.
 * BuildField sets up one field with its construction site, ground sprite and advert offer, finding
 * the bonus by the field's name on the map. WireFields then joins the fields to their crops, which
 * needs the objects of both to exist already.
 */
#include <map>

#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "player/resources/mineral.h"
#include "scenes/ads/advert_buttons.h"
#include "scenes/buildings/building_template.h"
#include "scenes/quests/quest_bindings.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"
#include "scenes/village/village_templates.h"
#include "world/fields/building_resource.h"

namespace game {
namespace {

/// From the front edge of a field to the middle of its build zone.
constexpr float kZoneGap = 1;
/// The appear zone reaches this far beyond the field on every side.
constexpr float kAppearMargin = 2;
constexpr Vec2 kBoardFoot{0, 0.6f};
// Below the middle of the advert button, whose child the amount is.
constexpr Vec2 kAmountOffset{0, -0.95f};

struct FieldBonus {
  /// The items for one advert.
  int amount = 0;
  /// The quest that counts them; may be empty.
  std::string quest;

  void Describe(Fields& field) {
    field.Required("amount", amount);
    field("quest", quest);
  }
};

struct FieldContent {
  static constexpr const char* kAddress = "data/fields.json";
  // Keyed by the name of the field's object on the map.
  std::map<std::string, FieldBonus> bonuses;

  void Describe(Fields& field) { field.Required("bonuses", bonuses); }
};

void AddAdvertOffer(BuildingResource& field, const FieldBonus& bonus) {
  field.adAmount = bonus.amount;
  // Without a quest, checkQuestAds keeps its default, so whoever uses it must allow for a field
  // that has none.
  if (!bonus.quest.empty()) field.checkQuestAds = AddQuestCount(field.Object(), bonus.quest);

  OnclickObj& button = AddWorldAdvertButton(field.Object(), "advert", {0, 1});
  button.onclick.AddListener(field, [&field] { field.OnClickBtn(); });
  field.btnAds = button.Object();
  // The offer starts switched off. The amount added next is a child of the button, so the two
  // appear and vanish together.
  field.btnAds->SetActive(false);
  SceneObject& canvas = AddWorldCanvas(*field.btnAds, "amount", kAmountOffset, {200, 70});
  field.txtAmountAd = AddLabel(canvas, "label", Placement::Stretched(), theme::kInked);
}

}  // namespace

// Zones are measured from the field's middle. For a field of 6 by 4, the build zone lies at y = -2
// - 1 = -3, and the appear zone is 10 by 8, the margin of 2 being added on both sides.
void BuildField(SceneObject& object, const MapObject& placed) {
  auto& field = object.Add<BuildingResource>();
  const Vec2 size = placed.bounds.Size();
  AddConstruction(field, placed.name,
                  {.buildZone = {0, -size.y / 2 - kZoneGap},
                   .appearZone = Shape::Box(size + 2 * kAppearMargin),
                   .board = kBoardFoot});
  // Comes after AddConstruction, since unbuildObj is not set before it and is dereferenced here.
  AddSprite(*field.unbuildObj, "ground", "Buildings/site_field", {0, 0}, Layer::Ground);
  // A field on the map without an entry in the bonuses makes at() throw, so a new field needs its
  // entry in the content file too.
  AddAdvertOffer(field, Content<FieldContent>().bonuses.at(placed.name));
}

// Matches each crop's "field" property with the name of a field. It appends to listMineral without
// looking for what is already there, so a second run over the same world would list every crop
// twice.
void WireFields(WorldSite& world) {
  for (const MapObject* placed : world.Where("type", "field")) {
    auto& field = world.Object(placed->name).Get<BuildingResource>();
    for (const MapObject* crop : world.Where("field", placed->name)) {
      field.listMineral.emplace_back(world.Object(crop->name).Get<Mineral>());
    }
  }
}

}  // namespace game
