/*
 * Builds the card of the current quest and hands its parts to one MissionUI, which the caller gets
 * back. The hint's strip is made first and the plate after it, so that the plate covers the
 * strip's upper edge. The plate is also the claim button and carries the icons, the description,
 * the progress bar and the tapping hand. The parts for a cleared quest, the reward and the hand
 * start hidden.
 */
#include "scenes/quests/quest_card.h"

#include "engine/render/sprite.h"
#include "quests/mission_ui.h"
#include "scenes/quests/guide.h"
#include "scenes/quests/quest_prices.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

constexpr float kPlateHeight = 176;
/// How far the hint's strip reaches up behind the plate.
constexpr float kStripOverlap = 30;
constexpr Vec2 kWellSize{124, 124};
constexpr Vec2 kWellCentre{88, 5};
constexpr float kTextLeft = 168;
// What is left between the icon well and the right margin: 640 - 168 - 26 = 446. The well spans 88
// - 62 = 26 to 88 + 62 = 150, so both margins are 26 and the text starts 18 after the well.
constexpr float kTextWidth = kQuestCardSize.x - kTextLeft - 26;

void AddHintLine(MissionUI& card) {
  SceneObject& strip =
      AddImage(card.Object(), "hint",
               Placement::AlongTop(0, {18, kPlateHeight - kStripOverlap, 18, 0}), "Ui/rounded")
          .Object();
  strip.Get<Image>().color = theme::kInk.WithAlpha(0.74f);
  auto& layout = strip.Add<RowLayout>(Axis::Vertical);
  // The upper padding skips the part that lies behind the plate: the strip starts at 176 - 30 =
  // 146 and its text 32 lower, at 178, just below the plate's edge.
  layout.padding = {16, kStripOverlap + 2, 16, 10};
  layout.fitsContent = true;

  card.tutorialBack = strip;
  card.tutorialtxt = AddLabel(strip, "text", Placement::AlongTop(0, layout.padding),
                              TextStyle{.size = 32, .color = theme::kWhite});
  // The strip is created with no height of its own: the label grows with its text, and the layout
  // fits the strip to the label.
  card.tutorialtxt->GrowAlong(Axis::Vertical);
}

void AddIcons(MissionUI& card, SceneObject& plate) {
  const Placement place = Placement::At(anchor::kLeft, kWellCentre, kWellSize);
  const Placement inside = Placement::Stretched(Margins::All(10));
  card.bigcion = AddImage(plate, "well", place, "Ui/slot_paper").Object();
  card.iconImage = AddIcon(*card.bigcion, "icon", inside, "Ui/icon_quest");
  card.imgIconClear = AddIcon(*card.bigcion, "cleared", inside, "Ui/tick").Object();
  card.imgIconClear->SetActive(false);
  card.coinIcon = AddIcon(plate, "reward", place, "Prop/Chest").Object();
  card.coinIcon->SetActive(false);
  MakePulse(*card.coinIcon);
}

void AddProgress(MissionUI& card, SceneObject& plate) {
  card.descriptiontxt = AddLabel(plate, "description",
                                 Placement::Docked(anchor::kLeft, {kTextLeft, 0}, {kTextWidth, 0}),
                                 theme::Aligned(theme::Sized(theme::kHeading, 42), anchor::kLeft));
  const Placement bar = Placement::Docked(anchor::kLeft, {kTextLeft, -26}, {kTextWidth, 50});
  card.slider = AddBar(plate, "bar", bar);
  card.slidertxt = AddLabel(plate, "progress", bar, theme::Sized(theme::kInked, 34));
}

}  // namespace

MissionUI& AddQuestCard(SceneObject& hud, Vec2 offset) {
  SceneObject& object =
      AddRect(hud, "QuestCard", Placement::Docked(anchor::kTopLeft, offset, kQuestCardSize));
  auto& card = object.Add<MissionUI>();
  card.normalSprite = &Sprites::Get("Ui/card");
  card.completeSprite = &Sprites::Get("Ui/button_gold");
  AddHintLine(card);

  card.imgBG = AddImage(object, "quest_button", Placement::AlongTop(kPlateHeight), "Ui/card");
  SceneObject& plate = card.imgBG->Object();
  card.buttonClaim = ActsOnce(MakeButton(plate));
  AddIcons(card, plate);
  AddProgress(card, plate);
  card.hand = AddGuideHand(plate, anchor::kRight, {-90, -10});
  card.hand->SetActive(false);
  // The price is looked up anew at each call, and a quest without one gives an empty text.
  card.askedFor = [](const std::string& quest) {
    const std::optional<Price> price = PriceOfQuest(quest);
    return price ? PriceText(*price) : std::string();
  };
  return card;
}

}  // namespace game
