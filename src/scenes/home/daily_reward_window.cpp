/*
 * Builds the daily reward window: a tile for each day of LoginRewards and a button to collect.
 * Each tile is made with all its marks at once, for today, for collected and for tomorrow, and the
 * ItemDaily on it keeps references to them, so that a change of state is a matter of showing and
 * hiding. The window holds the tiles in the order of the days.
 */
#include "home/daily_reward/daily_reward_window.h"

#include "core/visuals/sprite_controller.h"
#include "engine/assets/assets.h"
#include "scenes/home/home_windows.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

constexpr Vec2 kTileSize{250, 300};
constexpr std::size_t kColumns = 3;
constexpr std::size_t kLastDay = LoginRewards::kDays - 1;

/// Rows of three, and the last day across the whole width.
Placement TilePlace(std::size_t day) {
  // Days count from zero here. Day 4 gives row 1 and column 1, so it stands in the middle of the
  // second row. The wide last tile needs a row of its own, which holds while kLastDay is a
  // multiple of kColumns: 6 / 3 opens row 2, but 7 / 3 would put it on top of day 6.
  const std::size_t row = day / kColumns;
  const Vec2 step = kTileSize + theme::kGap;
  const float y = -kTileSize.y / 2 - step.y * static_cast<float>(row);
  if (day == kLastDay) return Placement::At(anchor::kTop, {0, y}, {kContentWidth, kTileSize.y});
  // Column 0, 1 or 2 becomes -1, 0 or 1 steps from the middle.
  const float x = step.x * (static_cast<float>(day % kColumns) - 1);
  return Placement::At(anchor::kTop, {x, y}, kTileSize);
}

std::string AmountsOf(const LoginReward& reward) {
  std::string text;
  for (const auto& [currency, amount] :
       {std::pair{"Coin", reward.coins}, {"Gem", reward.gems}, {"Ticket", reward.tickets}}) {
    // Currencies with nothing to give are left out, and the spaces go only between entries: 100
    // coins, 0 gems and 2 tickets give two entries with one separator. A reward without amounts
    // gives an empty text.
    if (amount > 0)
      text += fmt::format("{}{}{}", text.empty() ? "" : "    ", IconTag(currency), amount);
  }
  return text;
}

SceneObject& AddHighlight(SceneObject& tile) {
  SceneObject& glow = AddImage(tile, "today", Placement::Stretched(), "Ui/tier_back_3").Object();
  AddRays(glow, Placement::Centred({330, 330}));
  // The negative margin draws the frame 8 units outside the tile.
  AddImage(glow, "frame", Placement::Stretched(Margins::All(-8)), "Ui/slot_selected");
  return glow;
}

SceneObject& AddCollectedMark(SceneObject& tile) {
  Image& veil = AddImage(tile, "collected", Placement::Stretched(Margins::All(4)), "Ui/rounded");
  veil.color = theme::kShade.WithAlpha(0.45f);
  veil.patternScale = 1.2f;
  AddIcon(veil.Object(), "tick", Placement::Centred({150, 150}), "Ui/tick");
  return veil.Object();
}

void AddPictures(SceneObject& tile, const LoginReward& reward, bool isLastDay) {
  if (isLastDay) {
    // The pictures are 190 wide and 220 apart, which leaves 30 units between them. Only the last
    // tile is wide enough for three.
    AddIcon(tile, "gems", Placement::Centred({190, 166}, {-220, 0}), "Shop/gems_2");
    AddIcon(tile, "gift", Placement::Centred({190, 166}, {220, 0}), "Shop/gift");
  }
  AddIcon(tile, "picture", Placement::Centred({190, 166}), reward.picture);
}

ItemDaily& AddTile(SceneObject& content, std::size_t day) {
  const LoginReward& reward = Content<LoginRewards>().days[day];
  const char* ground = day == kLastDay ? "Ui/tier_back_2" : "Ui/tier_back_1";
  SceneObject& object =
      AddImage(content, fmt::format("day_{}", day + 1), TilePlace(day), ground).Object();
  auto& tile = object.Add<ItemDaily>();
  // The order of these calls is the order of the layers: the highlight lies under the pictures and
  // labels, the collected mark over them.
  tile.highlight = AddHighlight(object);
  AddPictures(object, reward, day == kLastDay);
  AddLabel(object, "day", Placement::AlongTop(56, {.top = 14}), theme::Sized(theme::kInked, 40),
           "UI_login_day")
      .SetParameter("x", std::to_string(day + 1));
  AddLabel(object, "amount", Placement::AlongBottom(64, {.bottom = 16}), theme::kInked)
      .SetText(AmountsOf(reward));
  tile.lockImg = AddCollectedMark(object);

  const Placement top = Placement::At(anchor::kTop, {0, -38}, {256, 68});
  tile.tomorrowObj = AddRibbon(object, "tomorrow", top, "UI_login_tomorrow").Object();
  tile.tomorrowObj->SetActive(false);
  // The first state is set last, when the highlight, the mark and the ribbon that the tile refers
  // to all exist.
  tile.SetupItem(ItemDaily::State::Lock);
  return tile;
}

}  // namespace

void BuildDailyRewardWindow(SceneObject& object) {
  auto& window = object.Add<DailyRewardWindow>();
  SceneObject& content = AddWindowFrame(window, "UI_login_title", 1120).content;
  for (std::size_t day = 0; day < LoginRewards::kDays; ++day) {
    // The position in this list is the day's index, so the tiles must be added in order.
    window.listItemDaily.emplace_back(AddTile(content, day));
  }
  const Placement bottom = Placement::At(anchor::kBottom, {0, 70}, {440, 140});
  window.collectBtn = AddButton(content, "collect", bottom, ButtonColor::Green, "UI_login_collect");
  OnClick(*window.collectBtn, window, &DailyRewardWindow::CollectBtn);
}

}  // namespace game
