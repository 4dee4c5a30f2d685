#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"

namespace game {

class OfferPanel;

/// Gives away, once in a save, something that otherwise takes an advert.
class FirstGift : public Component {
 public:
  /// The quest that must have been reached.
  std::string idQuest;

  /// Holds the interstitials back, as a rewarded advert would.
  void DelayInterAfterRW();

 protected:
  explicit FirstGift(std::string quest) : idQuest(std::move(quest)) {}

  /// Sets the saved flag `isGiven` when the gift is due.
  bool TakeTurn(bool& isGiven) const;
  /// Leaves the popup one button, which runs `give`.
  void Present(OfferPanel& panel, std::function<void()> give);
};

/// A golden axe that drops from a felled tree and starts the axe boost.
class CheckEventShowFirstGoldenAxe : public FirstGift {
 public:
  CheckEventShowFirstGoldenAxe() : FirstGift("q_b_mainHouse") {}

  void CheckEvent();

 private:
  void Offer();
};

/// A ride on the pig, for building the mission house.
class CheckEventShowFirstPetmount : public FirstGift {
 public:
  CheckEventShowFirstPetmount() : FirstGift("q_b_forge") {}

  void CheckEvent();
};

}  // namespace game
