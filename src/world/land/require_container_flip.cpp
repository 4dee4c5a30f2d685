/*
 * Fills both faces of a plot's signboard with the same figures and chooses which one is seen. As
 * the two are kept equal on each update, turning the board only switches one object on and the
 * other off.
 */
#include "world/land/require_container_flip.h"

#include "core/visuals/sprite_controller.h"
#include "engine/ui/label.h"
#include "player/player_controller.h"

namespace game {
namespace {

constexpr Color kPaidColor{0, 1, 0, 1};

}  // namespace

void ItemRequireFlip::SetupItem(const ItemsData& data, const ItemsData& dataReceived) {
  ShowRemainder(NameOf(data.type), static_cast<double>(data.value) - dataReceived.value);
}

void ItemRequireFlip::SetupItem(double coinRequire, double coinReceived) {
  ShowRemainder("Coin", coinRequire - coinReceived);
}

// The colour depends on what is left: 12 received of 20 leaves 8 in the label's own colour, and 20
// of 20 leaves 0 in green.
void ItemRequireFlip::ShowRemainder(std::string_view icon, double remainder) {
  txt->SetText(fmt::format("{}", remainder));
  if (remainder <= 0) txt->SetColor(kPaidColor);
  LoadIcon(*image, icon);
}

void RequireContainerFlip::SetupRequireContainer(const std::vector<ItemsData>& listItemRequire,
                                                 const std::vector<ItemsData>& listItemReceived,
                                                 double coinRequire, double coinReceive) {
  for (const auto& face : {normal, flip}) {
    face->SetupRequireContainer(listItemRequire, listItemReceived, coinRequire, coinReceive);
  }
}

void RequireContainerFlip::UpdateContent() {
  for (const auto& face : {normal, flip}) face->UpdateContent();
}

void RequireContainerFlip::UpdateContentcoin(double coinRequire, double coinReceive) {
  for (const auto& face : {normal, flip}) {
    for (const auto& row : face->listItemRequireCoin) row->SetupItem(coinRequire, coinReceive);
  }
}

void RequireContainerFlip::Flip() {
  const Vec2 toPlayer = PlayerController::Instance().Position() - Position();
  // The sign of the product tells in which pair of opposite quadrants the player stands. An offset
  // of (3, -2) gives -6 and shows `flip`; (3, 2) gives 6 and shows `normal`. On the axes, x = 0
  // shows `flip`, and y = 0 with any other x shows `normal`.
  ChangeFlip(toPlayer.x * toPlayer.y < 0 || toPlayer.x == 0);
}

void RequireContainerFlip::ChangeFlip(bool isFlip) {
  normal->Object().SetActive(!isFlip);
  flip->Object().SetActive(isFlip);
}

}  // namespace game
