#include "scenes/ads/services.h"

#include "ads/adjust_controller.h"
#include "ads/firebase_service_controller.h"
#include "ads/max_ads_controller.h"
#include "ads/qel_controller.h"
#include "core/config/settings.h"
#include "home/offers/banner_shift.h"
#include "providers/analytics/local_analytics.h"
#include "providers/attribution/local_attribution.h"
#include "providers/mediation/advert_card.h"
#include "providers/mediation/local_mediation.h"
#include "scenes/level.h"
#include "scenes/theme/theme.h"
#include "service_sdk/client/qel_core.h"

namespace game {
namespace {

constexpr Color kBackdrop = Color::Hex(0x352f4d);
constexpr Color kStrip = Color::Hex(0x564d73);

void AddTag(SceneObject& parent, const Placement& placement) {
  SceneObject& tag = AddImage(parent, "tag", placement, "Ui/rounded").Object();
  tag.Get<Image>().color = theme::kGold;
  AddLabel(tag, "label", Placement::Stretched(), theme::Sized(theme::kBody, 34), "advert_tag");
}

SceneObject& AddBanner(SceneObject& canvas) {
  SceneObject& strip = AddRect(canvas, "advert_banner", Placement::AlongBottom(BannerShift::kLift));
  strip.SetActive(false);
  strip.Add<Image>(kStrip).raycastTarget = true;
  AddRect(strip, "edge", Placement::AlongTop(6)).Add<Image>(theme::kInk);
  AddTag(strip, Placement::Docked(anchor::kLeft, {24, -3}, {88, 52}));
  AddLabel(strip, "label", Placement::Stretched({130, 6, 130, 0}),
           theme::Tinted(theme::Sized(theme::kBody, 36), theme::kWhite), "advert_placeholder");
  AddIcon(strip, "icon", Placement::Docked(anchor::kRight, {-24, -3}, {88, 60}), "Ui/icon_advert");
  return strip;
}

void AddPoster(SceneObject& frame, providers::AdvertCard& card) {
  SceneObject& picture =
      AddImage(frame, "advert_picture", Placement::Docked(anchor::kTop, {0, -70}, {800, 533}),
               "Story/voyage")
          .Object();
  picture.Add<Button>().onClick.AddListener(card, [&card] { card.onClicked(); });
  AddTag(picture, Placement::Docked(anchor::kTopLeft, {28, -28}, {100, 60}));
  AddLabel(frame, "title", Placement::AlongTop(90, {60, 630, 60, 0}),
           theme::Sized(theme::kHeading, 64), "advert_placeholder");
  AddLabel(frame, "text", Placement::AlongTop(120, {90, 725, 90, 0}),
           theme::Sized(theme::kNote, 40), "advert_text");
}

providers::AdvertCard& AddCard(SceneObject& canvas) {
  SceneObject& object = AddRect(canvas, "advert_card");
  object.SetActive(false);
  object.Add<Image>(kBackdrop).raycastTarget = true;
  auto& card = object.Add<providers::AdvertCard>();
  AddImage(object, "rays", Placement::Centred({2200, 2200}), "Ui/rays").color = kStrip;

  SceneObject& frame =
      AddImage(object, "frame", Placement::Centred({theme::kWindowWidth, 1030}), "Ui/window")
          .Object();
  AddPoster(frame, card);
  card.progress =
      AddBar(frame, "progress", Placement::AlongBottom(76, {80, 0, 80, 76}), "Ui/bar_gold");
  card.countdown = AddLabel(card.progress->Object(), "countdown", Placement::Stretched(),
                            theme::kInked, "advert_countdown");
  card.rewardNote = AddLabel(frame, "note", Placement::At(anchor::kBottom, {0, -80}, {960, 80}),
                             theme::kInked, "advert_reward_note")
                        .Object();

  const Placement corner = Placement::At(anchor::kTopRight, {-44, -16}, {128, 128});
  MakeButton(AddImage(frame, "advert_close", corner, "Ui/close").Object())
      .onClick.AddListener(card, [&card] { card.CloseEarly(); });
  return card;
}

void AddAdverts(SceneObject& object) {
  SceneObject& canvas = AddCanvas(object, "Adverts", kAdvertOrder);
  auto& mediation = object.Add<providers::LocalMediation>();
  mediation.banner = AddBanner(canvas);
  mediation.card = AddCard(canvas);
  object.Add<MaxAdsController>().mediation = mediation;
}

}  // namespace

void AddServices(SceneObject& firstScene) {
  firstScene.AddChild("QelCore").Add<service_sdk::QelCore>(Settings::Current().backend);

  SceneObject& analytics = firstScene.AddChild("FirebaseServiceController");
  analytics.Add<FirebaseServiceController>().analytics = analytics.Add<providers::LocalAnalytics>();

  SceneObject& attribution = firstScene.AddChild("AdjustController");
  attribution.Add<AdjustController>().attribution = attribution.Add<providers::LocalAttribution>();

  AddAdverts(firstScene.AddChild("MaxAdsController"));
  firstScene.AddChild("QelController").Add<QelController>();
}

}  // namespace game
