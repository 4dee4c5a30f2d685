/*
 * Hangs the game's services on the first scene, each under a child object of its own. The
 * analytics, attribution and advert controllers each get a local provider that sits on the same
 * object. The advert part also builds its own canvas with a banner strip and a card, both switched
 * off at first and filled with the first advert of a data file. The mediation then holds the
 * advert list, the banner and the card.
 */
#include "scenes/ads/services.h"

#include "ads/adjust_controller.h"
#include "ads/firebase_service_controller.h"
#include "ads/max_ads_controller.h"
#include "ads/qel_controller.h"
#include "core/config/settings.h"
#include "engine/assets/assets.h"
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
/// Behind the banner's picture, so that a dark one stands out from the strip.
constexpr Color kPictureBack = Color::Hex(0x7d7399);

/// The game's own adverts, in the order in which they are shown.
struct HouseAdverts {
  static constexpr const char* kAddress = "data/house_adverts.json";

  std::vector<providers::HouseAdvert> adverts;

  void Describe(Fields& field) {
    field.Required("adverts", adverts);
    // AddAdverts takes front() of this list to fill the banner and the card, which is undefined on
    // an empty vector.
    field.Check(!adverts.empty(), "needs at least one advert");
  }
};

// Shared by the banner and the poster, so that both are marked as adverts in the same way; only
// the placement differs.
void AddTag(SceneObject& parent, const Placement& placement) {
  SceneObject& tag = AddImage(parent, "tag", placement, "Ui/rounded").Object();
  tag.Get<Image>().color = theme::kGold;
  AddLabel(tag, "label", Placement::Stretched(), theme::Sized(theme::kBody, 34), "advert_tag");
}

providers::AdvertBanner& AddBanner(SceneObject& canvas, const providers::HouseAdvert& first) {
  // The height is BannerShift's own constant, so the strip and the shift change together.
  SceneObject& strip = AddRect(canvas, "advert_banner", Placement::AlongBottom(BannerShift::kLift));
  strip.SetActive(false);
  // The background takes touches itself, so that a tap on the strip does not reach what lies under
  // it.
  strip.Add<Image>(kStrip).raycastTarget = true;
  auto& banner = strip.Add<providers::AdvertBanner>();
  AddRect(strip, "edge", Placement::AlongTop(6)).Add<Image>(theme::kInk);
  // The edge takes the top 6 of the strip, so the middle of what remains lies 3 lower, hence the
  // -3 here and for the picture. From the left, the tag covers 24 to 112, the picture 134 to 202,
  // and the text starts at 230.
  AddTag(strip, Placement::Docked(anchor::kLeft, {24, -3}, {88, 52}));
  SceneObject& back =
      AddImage(strip, "picture", Placement::Docked(anchor::kLeft, {134, -3}, {68, 68}), "Ui/circle")
          .Object();
  back.Get<Image>().color = kPictureBack;
  // A margin of 6 on each side leaves the icon 56 of the circle's 68.
  banner.icon = AddIcon(back, "icon", Placement::Stretched(Margins::All(6)), first.icon);
  banner.line = AddLabel(strip, "label", Placement::Stretched({230, 6, 40, 0}),
                         theme::Tinted(theme::Sized(theme::kBody, 36), theme::kWhite), first.line);
  return banner;
}

void AddPoster(SceneObject& frame, providers::AdvertCard& card,
               const providers::HouseAdvert& first) {
  // The frame, 1030 high, is stacked by hand: poster from 70 to 603, title from 630 to 720, text
  // from 725 to 845, and the progress bar from 878 to 954. A change to one height means moving
  // what is below it.
  const Placement place = Placement::Docked(anchor::kTop, {0, -70}, {800, 533});
  card.poster = AddImage(frame, "advert_picture", place, first.poster);
  SceneObject& picture = card.poster->Object();
  // `onClicked` is read at the tap and not here, so it can be assigned after the card is built.
  picture.Add<Button>().onClick.AddListener(card, [&card] { card.onClicked(); });
  AddTag(picture, Placement::Docked(anchor::kTopLeft, {28, -28}, {100, 60}));
  card.title = AddLabel(frame, "title", Placement::AlongTop(90, {60, 630, 60, 0}),
                        theme::Sized(theme::kHeading, 64), first.title);
  card.text = AddLabel(frame, "text", Placement::AlongTop(120, {90, 725, 90, 0}),
                       theme::Sized(theme::kNote, 40), first.text);
}

providers::AdvertCard& AddCard(SceneObject& canvas, const providers::HouseAdvert& first) {
  SceneObject& object = AddRect(canvas, "advert_card");
  object.SetActive(false);
  // The backdrop takes touches, so that taps beside the frame do not reach what is behind the
  // card.
  object.Add<Image>(kBackdrop).raycastTarget = true;
  auto& card = object.Add<providers::AdvertCard>();
  AddImage(object, "rays", Placement::Centred({2200, 2200}), "Ui/rays").color = kStrip;

  SceneObject& frame =
      AddImage(object, "frame", Placement::Centred({theme::kWindowWidth, 1030}), "Ui/window")
          .Object();
  AddPoster(frame, card, first);
  card.progress =
      AddBar(frame, "progress", Placement::AlongBottom(76, {80, 0, 80, 76}), "Ui/bar_gold");
  // A child of the bar, stretched over it, so the countdown moves and hides with the bar.
  card.countdown = AddLabel(card.progress->Object(), "countdown", Placement::Stretched(),
                            theme::kInked, "advert_countdown");
  // Its middle lies 80 below the frame's bottom edge, so at a height of 80 the note stands from 40
  // to 120 below the frame, on the backdrop.
  card.rewardNote = AddLabel(frame, "note", Placement::At(anchor::kBottom, {0, -80}, {960, 80}),
                             theme::kInked, "advert_reward_note")
                        .Object();

  // At 128 across, the button juts 20 past the frame's right side (64 - 44) and 48 above its top
  // (64 - 16).
  const Placement corner = Placement::At(anchor::kTopRight, {-44, -16}, {128, 128});
  MakeButton(AddImage(frame, "advert_close", corner, "Ui/close").Object())
      .onClick.AddListener(card, [&card] { card.CloseEarly(); });
  return card;
}

void AddAdverts(SceneObject& object) {
  SceneObject& canvas = AddCanvas(object, "Adverts", kAdvertOrder);
  auto& mediation = object.Add<providers::LocalMediation>();
  // Must come before the banner and the card are built, since both are filled from the front of
  // this list.
  mediation.houseAdverts = Content<HouseAdverts>().adverts;
  mediation.banner = AddBanner(canvas, mediation.houseAdverts.front());
  mediation.card = AddCard(canvas, mediation.houseAdverts.front());
  // Comes last, so the controller is handed a mediation that already has its adverts, banner and
  // card.
  object.Add<MaxAdsController>().mediation = mediation;
}

}  // namespace

void AddServices(SceneObject& firstScene) {
  firstScene.AddChild("QelCore").Add<service_sdk::QelCore>(Settings::Current().backend);

  SceneObject& analytics = firstScene.AddChild("FirebaseServiceController");
  // The right side of an assignment is evaluated first from C++17 on, so the provider is on the
  // object before the controller that receives it. The attribution pair below relies on the same
  // order.
  analytics.Add<FirebaseServiceController>().analytics = analytics.Add<providers::LocalAnalytics>();

  SceneObject& attribution = firstScene.AddChild("AdjustController");
  attribution.Add<AdjustController>().attribution = attribution.Add<providers::LocalAttribution>();

  AddAdverts(firstScene.AddChild("MaxAdsController"));
  firstScene.AddChild("QelController").Add<QelController>();
}

}  // namespace game
