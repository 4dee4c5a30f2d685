#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/json/record.h"

namespace game {

enum class PrizeType { Coin, Diamond, Other };
constexpr auto NamesOf(PrizeType) { return std::array{"Coin", "Diamond", "Other"}; }

/// One slot of the lucky wheel.
struct LuckyWheelItem {
  PrizeType prizeType = PrizeType::Coin;
  /// A term.
  std::string namePrize;
  /// Shown as it is, on the wheel and with the prize.
  std::string prizeInfo;
  /// A sprite.
  std::string prizeIcon;
  /// Its chance out of 100.
  int random = 0;

  void Describe(Fields& field);
};

struct LuckyWheelItems {
  static constexpr const char* kAddress = "data/lucky_wheel.json";
  static constexpr std::size_t kCount = 8;

  /// Clockwise from the top.
  std::vector<LuckyWheelItem> slots;

  void Describe(Fields& field);
};

}  // namespace game
