/*
 * Drives the advert controller inside a running game. The tests start a session from a few save
 * settings, request adverts, let time pass and then check rewards, the clock, analytics or the
 * layout. Where loading or showing has to fail, UseUnreliableService first replaces the controller
 * with one whose service fails on demand. An open advert stops the game clock, while
 * `session.Wait` still lets that advert run on.
 */
#include <gmock/gmock.h>

#include "ads/buttons/setup_btn_ads.h"
#include "ads/max_ads_controller.h"
#include "core/config/data_factory.h"
#include "core/flow/scene_controller.h"
#include "core/visuals/sprite_controller.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "home/offers/banner_shift.h"
#include "home/shop/shop_panel.h"
#include "providers/mediation/mediation.h"
#include "scenes/ads/advert_buttons.h"
#include "support/game_test.h"
#include "support/service_records.h"

namespace game {
namespace {

using providers::AdFormat;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// A service that has nothing to show until it is told to, and fails as it is told.
struct UnreliableMediation : providers::Mediation {
  bool hasAdverts = false;
  std::map<AdFormat, std::vector<double>> loadTimes;

  std::string Name() const override { return "unreliable"; }
  std::string Version() const override { return "0"; }
  void SetVerboseLogging(bool) override {}
  void Initialize(const std::string&, Callback<> onInitialized) override { onInitialized(); }
  void SetConsent(const providers::Consent&) override {}
  void Load(AdFormat format, const std::string&) override {
    // Noted before the outcome is reported, which happens within this same call, so a pause is
    // measured from one request to the next.
    loadTimes[format].push_back(Time::Elapsed());
    hasAdverts ? Events(format).loaded({}) : Events(format).loadFailed({});
  }
  // Follows the flag at once: a test that sets `hasAdverts` need not wait for the next load.
  bool IsReady(AdFormat, const std::string&) const override { return hasAdverts; }
  void Show(AdFormat format, const std::string&, const std::string&) override {
    Events(format).displayFailed({});
  }
  void CreateBanner(const std::string&, const providers::BannerOptions&) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  void CreateMRec(const std::string&, providers::AdPosition) override {}

  // A number of pauses takes one more load than that; with fewer loads `at` throws, which fails
  // the test instead of reading past the end.
  std::vector<double> Pauses(AdFormat format, std::size_t count) {
    std::vector<double> pauses;
    const std::vector<double>& times = loadTimes[format];
    for (std::size_t i = 0; i < count; ++i) pauses.push_back(times.at(i + 1) - times[i]);
    return pauses;
  }
};

class AdvertControllerTest : public GameTest {
 protected:
  // The quest opens the way to interstitials, and with no ticket in hand a rewarded request has to
  // show a real advert.
  void StartPastTheGates() { Start({"quest q_b_storage", "tickets 0"}); }
  void Watch() {
    WatchAdvert(Ads(), "coin_ad", [this] { ++rewards; });
  }
  // Closes the advert that it finds, so no advert is left open for the next step. A true result
  // therefore also starts the cooldown between interstitials.
  bool ShowsInterstitial() {
    OfferInterstitial("sell_r_ad");
    const bool isShown = Ads().IsShowingAdvert();
    if (isShown) finger.Tap("advert_close");
    return isShown;
  }
  UnreliableMediation& UseUnreliableService() {
    Ads().Object().Destroy();
    // Gives the old controller a step to go before its successor is made.
    session.Step();
    SceneObject& object = Scenes::Persistent().Instantiate("adverts", [](SceneObject& made) {
      // The right side of an assignment is evaluated first, so the service is on the object before
      // the controller is added.
      made.Add<MaxAdsController>().mediation = made.Add<UnreliableMediation>();
    });
    return object.Get<UnreliableMediation>();
  }
  static const AdsConfig& Config() { return DataFactory::Instance().GetAdsConfig(); }

  int rewards = 0;
};

TEST_F(AdvertControllerTest, OnlyAWholeTicketStandsInForAnAdvert) {
  // The first request takes one ticket and leaves 0.5, which is too little for the second.
  Start({"quest q_b_storage", "tickets 1.5"});
  Watch();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(Ads().IsShowingAdvert());
  Watch();
  EXPECT_TRUE(Ads().IsShowingAdvert());
  EXPECT_EQ(Data().Ticket(), 0.5);
}

TEST_F(AdvertControllerTest, TheGameStandsStillAndNoOtherRequestTakesThePendingReward) {
  StartPastTheGates();
  Watch();
  const double gameTime = Time::Elapsed();
  session.Wait(2);
  EXPECT_EQ(Time::Elapsed(), gameTime);
  // Both requests come while the first advert is still open. The wait after them lets it run out,
  // and its own callback must then be the one that pays.
  OfferInterstitial("sell_r_ad");
  WatchAdvert(Ads(), "chest_ad", [] { FAIL() << "the second request was served"; });
  session.Wait(4);
  EXPECT_EQ(rewards, 1);
  EXPECT_GT(Time::Elapsed(), gameTime);
}

TEST_F(AdvertControllerTest, InterstitialsWaitForTheirQuestAndForBothCooldowns) {
  // With this quest instead of q_b_storage, neither interstitial nor banner may show.
  Start({"quest q_b_market"});
  EXPECT_FALSE(ShowsInterstitial());
  EXPECT_FALSE(Ads().isShownBanner);
  session.Quit();

  StartPastTheGates();
  EXPECT_TRUE(ShowsInterstitial());
  // Stops 2 seconds short of the cooldown that the interstitial just closed has started.
  session.Wait(Config().timeCheck - 2);
  EXPECT_FALSE(ShowsInterstitial());

  // Closing the rewarded advert early pays nothing, yet it still starts the longer silence checked
  // next.
  Watch();
  finger.Tap("advert_close");
  EXPECT_EQ(rewards, 0);
  session.Wait(Config().timeCheckAfterRW - 2);
  EXPECT_FALSE(ShowsInterstitial());
  // Two of these seconds complete the cooldown and the third goes past it.
  session.Wait(3);
  EXPECT_TRUE(ShowsInterstitial());
}

/// One offered at a pad that the hero walks off, as a give ends, would take his drag: it waits
/// until he stops.
TEST_F(AdvertControllerTest, AnInterstitialOfferedOnTheWayWaitsForTheHeroToStop) {
  constexpr int kFrames = 30;
  StartSettled({"quest q_b_storage", "tickets 0"}, 3);
  // The hero is steered right for 15 frames and left for 15, with offers on frames 1 and 2. No
  // advert may open while the finger is down.
  for (int frame = 0; frame < kFrames; ++frame) {
    ASSERT_TRUE(finger.Steer({frame < kFrames / 2 ? 1.f : -1.f, 0}));
    if (frame == 1) OfferInterstitial("give_ad");
    if (frame == 2) OfferInterstitial("sell_r_ad");
    EXPECT_FALSE(Ads().IsShowingAdvert());
  }
  finger.Lift();
  session.Step();
  EXPECT_TRUE(Ads().IsShowingAdvert());
  finger.Tap("advert_close");
  // The two offers must yield one advert: nothing may follow once the first is closed.
  session.Wait(1);
  EXPECT_FALSE(Ads().IsShowingAdvert());
}

TEST_F(AdvertControllerTest, ReportsAnAdvertAndTheThirdAndFifthOfTheInstallation) {
  StartPastTheGates();
  for (int i = 0; i < 6; ++i) {
    // The restart falls between the fourth and fifth adverts, so the fifth is reported only if the
    // count outlives the session.
    if (i == 4) session.Restart();
    Watch();
    // Long enough for an advert to play to its end and pay.
    session.Wait(5.5);
  }
  EXPECT_EQ(rewards, 6);
  EXPECT_THAT(Milestones(Folder()), ElementsAre("video3 level=1", "video5 level=1"));

  // The last six events belong to the sixth advert. Its start fills `adshow` and its end fills
  // `adviewed`, with the other field left empty.
  const std::vector<std::string> events = AnalyticsEvents(Folder());
  EXPECT_THAT(
      std::vector(events.end() - 6, events.end()),
      ElementsAre("ads_show source=coin_ad", "track_ads_reward source=coin_ad adshow=1 adviewed=",
                  "ads_viewed source=coin_ad", "track_ads_reward source=coin_ad adshow= adviewed=1",
                  "ad_impression ad_platform=local ad_source=house "
                  "ad_unit_name=0000000000000002 ad_format=REWARDED currency=USD value=0",
                  "ad_removeadfull_viewed quest_name=q_b_storage"));
  // Paid impressions are no fault of anybody's.
  EXPECT_EQ(Errors(), "");
}

TEST_F(AdvertControllerTest, EachFormatRetriesByItsOwnRule) {
  StartPastTheGates();
  UnreliableMediation& service = UseUnreliableService();
  // Seven interstitial pauses add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 seconds, so 195 leaves
  // room for the eighth load.
  session.Wait(195);
  // These pauses double up to 64, while the rewarded ones below grow by 2 up to 12. The repeated
  // last value shows that the limit holds.
  EXPECT_THAT(service.Pauses(AdFormat::Interstitial, 7),
              Pointwise(DoubleNear(0.1), {2, 4, 8, 16, 32, 64, 64}));
  EXPECT_THAT(service.Pauses(AdFormat::Rewarded, 7),
              Pointwise(DoubleNear(0.1), {2, 4, 6, 8, 10, 12, 12}));
}

TEST_F(AdvertControllerTest, AMissingOrFailedAdvertGrantsNothingAndBlocksNothing) {
  StartPastTheGates();
  UnreliableMediation& service = UseUnreliableService();
  // The quest's hint takes the camera off the player for a while.
  session.Wait(5);
  Watch();
  session.Wait(0.6);
  EXPECT_TRUE(playtest::IsTextVisible("No advert is ready yet."));

  // Now the advert counts as ready, so the request gets as far as Show, which fails. This is a
  // different path from the missing advert above.
  service.hasAdverts = true;
  Watch();
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(Ads().IsShowingAdvert());
  // A failed display must not start the delay that follows a rewarded advert.
  EXPECT_FALSE(Ads().isDelayingAfterRW);
}

TEST_F(AdvertControllerTest, AdvertIconsShowATicketWhileThePlayerHoldsOne) {
  StartPastTheGates();
  SceneObject& canvas = AddScreenCanvas(Scenes::Active(), "canvas", 0);
  const Image& icon = AddAdvertIcon(canvas, "icon", Placement::Centred({80, 80}));
  SceneObject& sign = Scenes::Active().Instantiate("sign", [](SceneObject& object) {
    object.Add<SpriteRenderer>("Ui/icon_advert");
    object.Add<SetupBtnAdsWorld>();
  });
  session.Step();
  // Read while no ticket is held, so the steps below compare with what the icon shows then.
  const Sprite* advert = icon.sprite;
  const Sprite* ticket = &Sprites::Get(IconName("Ticket"));

  // The steps go from no ticket to one and back, which also checks that the sign regains its full
  // scale after the ticket's 0.7.
  const struct {
    double change;
    const Sprite* shown;
    float worldScale;
  } steps[] = {{0, advert, 1}, {1, ticket, 0.7f}, {-1, advert, 1}};
  for (const auto& step : steps) {
    Data().ChangeTicket(step.change, "test");
    EXPECT_EQ(icon.sprite, step.shown) << step.change;
    EXPECT_EQ(sign.Get<SpriteRenderer>().sprite, step.shown) << step.change;
    EXPECT_EQ(sign.Scale(), Vec2(step.worldScale)) << step.change;
  }
}

TEST_F(AdvertControllerTest, TheHudOfEveryLevelKeepsClearOfTheBanner) {
  const auto bagHeight = [] { return playtest::FindObject("HomePanel/bag")->Position().y; };
  Start({"quest q_b_storage", R"({"showBtnBag": true})"});
  const float lifted = bagHeight();
  // The new scene builds its HUD while the banner is already up, and must lift it by the same
  // amount.
  SceneController::Instance().LoadScene(kWorldScene);
  session.Wait(3);
  EXPECT_EQ(bagHeight(), lifted);

  Ads().HideBanner();
  // The second call must change nothing; lowering the bag again would put it another `kLift / 2`
  // too low.
  Ads().HideBanner();
  EXPECT_FLOAT_EQ(bagHeight(), lifted - BannerShift::kLift / 2);
  EXPECT_EQ(playtest::FindObject("advert_banner"), nullptr);
}

TEST_F(AdvertControllerTest, TheStoresBarStandsOnTheBannerWhileItShows) {
  StartPastTheGates();
  // Measured before the banner is hidden, since its object is gone afterwards.
  const float bannerTop =
      RectTransform::Of(*playtest::FindObject("advert_banner")).WorldRect().max.y;
  Ads().HideBanner();
  ShopPanel::Open();
  const auto bottoms = [] {
    std::vector<float> edges;
    for (const char* part : {"bar/background", "bar/countdown", "refresh_gems", "refresh_advert"}) {
      SceneObject* object = playtest::FindObject(std::string("ShopPanel/") + part);
      // A part that is not found reads as -1, which lies under the banner's top and so fails that
      // check.
      edges.push_back(object ? RectTransform::Of(*object).WorldRect().min.y : -1);
    }
    return edges;
  };
  const std::vector<float> resting = bottoms();
  EXPECT_LT(resting.front(), 0) << "the background runs off the bottom of the screen";

  const auto clearOfTheBanner = [&] {
    // Half a unit of tolerance absorbs rounding in the layout.
    for (const float bottom : bottoms()) EXPECT_GE(bottom, bannerTop - 0.5f);
  };
  // Both orders are tried: the banner arriving while the store is open, then the store opening
  // while the banner shows.
  Ads().ShowBanner();
  clearOfTheBanner();
  finger.Tap("ShopPanel/close");
  ShopPanel::Open();
  clearOfTheBanner();

  Ads().HideBanner();
  EXPECT_THAT(bottoms(), Pointwise(testing::FloatNear(0.01f), resting));
}

}  // namespace
}  // namespace game
