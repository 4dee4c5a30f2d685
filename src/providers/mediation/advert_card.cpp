/*
 * Runs a timed advert on a card: `Play` fills it and freezes game time, `Update` counts real time,
 * and `Close` restores the time scale before telling the listeners.
 */
#include "providers/mediation/advert_card.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "providers/mediation/house_advert.h"

namespace providers {

using namespace engine;

void AdvertCard::Play(float seconds, bool isRewarded, const HouseAdvert& advert) {
  poster->SetSprite(advert.poster);
  title->SetTerm(advert.title);
  text->SetTerm(advert.text);
  seconds_ = seconds;
  played_ = 0;
  // Must not run while the card is up, or the saved scale would be 0 and `Close` would leave the
  // game frozen.
  timeScale_ = Time::Scale();
  Time::SetScale(0);
  rewardNote->SetActive(isRewarded);
  ShowTime();
  Object().SetActive(true);
}

bool AdvertCard::IsPlaying() const { return Object().IsActiveSelf(); }

void AdvertCard::Update() {
  played_ += Time::Delta(Clock::Real);
  if (played_ >= seconds_) return Close(true);
  ShowTime();
}

void AdvertCard::ShowTime() {
  progress->SetValue(played_ / seconds_);
  // Rounded up, so with 5 seconds and 1.2 played it shows 4, and 0 is not shown while time
  // remains.
  countdown->SetParameter("seconds", std::to_string(Truncate(std::ceil(seconds_ - played_))));
}

void AdvertCard::Close(bool wasWatched) {
  // A second close is ignored, so `onClosed` is raised once for each showing.
  if (!IsPlaying()) return;
  Object().SetActive(false);
  Time::SetScale(timeScale_);
  onClosed(wasWatched);
}

void AdvertBanner::Show(const HouseAdvert& advert) {
  icon->SetSprite(advert.icon);
  line->SetTerm(advert.line);
  Object().SetActive(true);
}

}  // namespace providers
