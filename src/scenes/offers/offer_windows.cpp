/*
 * Builds the contents of three offer windows: a chest with coins and gems, a mount, and a golden
 * tool that boosts harvesting. Each builder adds its panel component to the object, lays out a
 * frame with a stage on top, and stores the labels, icons and buttons in the panel's fields,
 * through which the panel can change them later. The mount and boost windows share
 * FillSingleOffer, as both have one text and one advert button. The chest window has its own
 * layout, with two prizes and two ways to claim.
 */
#include "scenes/offers/offer_windows.h"

#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "home/offers/banner_shift.h"
#include "home/offers/offer_panels.h"
#include "scenes/ads/advert_buttons.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

// The parts below are placed from the top by this height: an offer's text runs from 440 to 610,
// and the chest's prizes from 456 to 596. A taller stage pushes them down towards the claim
// buttons.
constexpr float kStageHeight = 420;
constexpr float kOfferHeight = 780;
constexpr float kClaimHeight = 140;

/// The well at the top of an offer, with turning rays behind what it presents.
SceneObject& AddStage(SceneObject& content) {
  SceneObject& stage =
      AddImage(content, "stage", Placement::AlongTop(kStageHeight), "Ui/slot").Object();
  // The mask sits on an inner child, so it cuts the large square of rays to the well, 10 units
  // inside its edge, while whatever callers add to the stage itself is not clipped.
  SceneObject& clip = AddRect(stage, "clip", Placement::Stretched(Margins::All(10)));
  clip.Add<Mask>();
  AddRays(clip, Placement::Centred({900, 900}));
  return stage;
}

/// Where a rig stands on the stage, with `scale` interface units to one of the world.
SceneObject& AddPedestal(SceneObject& stage, float scale) {
  // The pedestal has no size of its own: it is a point 70 units above the stage's bottom edge, and
  // its scale turns the rig's world units into interface units. At a scale of 180, a rig 1.5 units
  // tall takes up 270.
  SceneObject& pedestal = AddRect(stage, "pedestal", Placement::At(anchor::kBottom, {0, 70}, {}));
  pedestal.SetScale(scale);
  return pedestal;
}

// Returns the prize's box, so that the panel can address it as a whole, and hands its label back
// through `amount`. The icon ends at 28 + 96 = 124, just before the text begins at 130.
SceneObject& AddPrize(SceneObject& row, std::string name, std::string_view icon,
                      Ref<Label>& amount) {
  SceneObject& prize =
      AddImage(row, std::move(name), Placement::Centred({388, 140}), "Ui/row").Object();
  AddIcon(prize, "icon", Placement::Docked(anchor::kLeft, {28, 0}, {96, 96}), icon);
  amount = AddLabel(prize, "amount", Placement::Stretched({130, 10, 24, 10}),
                    theme::Sized(theme::kHeading, 64));
  return prize;
}

/// A claim button that pops up as the offer opens.
Button& Appearing(Button& button) {
  button.Object().Add<AnimButtonAppear>();
  return button;
}

SceneObject& AddCentredRow(SceneObject& content, std::string name, const Placement& placement) {
  SceneObject& row = AddRect(content, std::move(name), placement);
  // The layout places the children side by side around the middle, so their own placement matters
  // for its size only.
  row.Add<RowLayout>(Axis::Horizontal, theme::kGap).alignment = anchor::kCentre;
  return row;
}

void AddChestClaims(PanelChest& panel, SceneObject& content) {
  SceneObject& row = AddCentredRow(content, "claims", Placement::AlongBottom(kClaimHeight));
  // As wide as a prize and spaced by the same gap, so each of the two buttons lines up under one
  // of the two prizes.
  const Placement button = Placement::Centred({388, kClaimHeight});
  panel.noadsBtn = Appearing(AddButton(row, "claim", button, ButtonColor::Green, "offer_claim"));
  panel.adsClaimBtn =
      Appearing(AddAdvertButton(row, "claim_advert", button, "offer_chest_multiply"));
  // The label and icon are looked up by the names that AddAdvertButton gives its children;
  // renaming them there breaks this panel and the single offers.
  panel.btnadstxt = panel.adsClaimBtn->Object().Child("label").Get<Label>();
  panel.iconads = panel.adsClaimBtn->Object().Child("icon");
}

/// Returns the stage.
SceneObject& FillSingleOffer(SingleOfferPanel& panel, std::string title, std::string text) {
  // Takes the base type, so one function fills the fields that the mount and boost panels have in
  // common. The caller then puts its own subject on the returned stage.
  const WindowFrame frame = AddWindowFrame(panel, std::move(title), kOfferHeight);
  panel.titleTxt = frame.title;
  panel.descriptiontxt =
      AddLabel(frame.content, "text", Placement::AlongTop(170, {20, kStageHeight + 20, 20, 0}),
               theme::kHeading, std::move(text));
  panel.adsClaimBtn = Appearing(AddAdvertButton(
      frame.content, "claim_advert",
      Placement::Docked(anchor::kBottom, {0, 0}, {440, kClaimHeight}), "offer_claim"));
  panel.adstxt = panel.adsClaimBtn->Object().Child("label").Get<Label>();
  panel.iconads = panel.adsClaimBtn->Object().Child("icon");
  return AddStage(frame.content);
}

// Derives the text keys and the picture from the tool's name: "axe" gives offer_axe_title,
// offer_axe_text and Props/golden_axe. A new tool therefore needs entries under all three names.
SetupUiBoostHarvest& AddPreset(SceneObject& object, std::string_view tool) {
  auto& preset = object.Add<SetupUiBoostHarvest>();
  preset.title = fmt::format("offer_{}_title", tool);
  preset.description = fmt::format("offer_{}_text", tool);
  preset.sprite = &Sprites::Get(fmt::format("Props/golden_{}", tool));
  return preset;
}

}  // namespace

void BuildChestOffer(SceneObject& object) {
  auto& panel = object.Add<PanelChest>();
  const WindowFrame frame = AddWindowFrame(panel, "offer_chest_title", kOfferHeight);
  panel.titleTxt = frame.title;

  SceneObject& stage = AddStage(frame.content);
  AddAnimatedSkeleton(AddPedestal(stage, 180), "chest");
  panel.adsimg =
      AddImage(stage, "multiplier", Placement::Centred({140, 140}, {230, 100}), "Ui/level_badge")
          .Object();
  // The label is a child of the badge, so hiding the badge through adsimg hides the number too.
  panel.multipliertxt =
      AddLabel(*panel.adsimg, "label", Placement::Stretched(), theme::Sized(theme::kInked, 64));

  SceneObject& prizes = AddCentredRow(frame.content, "prizes",
                                      Placement::AlongTop(140, {0, kStageHeight + 36, 0, 0}));
  panel.prizeCoin = AddPrize(prizes, "coins", "Prop/Coin", panel.descriptionCointxt);
  panel.prizeGem = AddPrize(prizes, "gems", "Prop/Gem", panel.descriptionGemtxt);
  AddChestClaims(panel, frame.content);
}

void BuildMountOffer(SceneObject& object) {
  auto& panel = object.Add<PanelMount>();
  SceneObject& stage = FillSingleOffer(panel, "offer_mount_title", "offer_mount_text");
  // Unlike the chest, no rig is added here: the panel gets an empty pedestal, already scaled for
  // one.
  panel.spineContainer = AddPedestal(stage, 170);
}

void BuildBoostOffer(SceneObject& object) {
  auto& panel = object.Add<PanelBoostHarvest>();
  SceneObject& stage = FillSingleOffer(panel, "", "");
  panel.icon = AddIcon(stage, "tool", Placement::Centred({280, 280}), "Props/golden_axe");
  // The three presets are components of one type on the same object, so the panel needs a separate
  // field for each to tell them apart. The axe picture above is just the first one shown, as each
  // preset carries its own sprite.
  panel.axeboost = AddPreset(object, "axe");
  panel.pickaxeboost = AddPreset(object, "pickaxe");
  panel.scytheboost = AddPreset(object, "scythe");
}

}  // namespace game
