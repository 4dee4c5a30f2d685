/*
 * Runs the in-house ad controller, its full-screen views and the router between ad sources against
 * a scripted server. A test usually scripts a one-item campaign with Load, waits for the download
 * to settle and then shows the ad. Results are read from three places: the cache folder, the
 * requests the server has recorded, and the heard list, which collects callbacks, errors and
 * opened links in order. A scripted answer stays in force until another replaces it, so it has to
 * be set before the call that needs it.
 */
#include "engine/assets/assets.h"
#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/video/video_player.h"
#include "service_sdk/ads/qel_ad_manager.h"
#include "service_sdk/samples/ad_templates.h"
#include "service_sdk/sdk_test.h"

namespace service_sdk {
namespace {

using engine::Files;

// Stands in for another ad network. It never calls the callbacks it is given, so a callback heard
// after one of its shows must have been made by the router.
class OutHouseSource : public IAdsInterface {
 public:
  bool IsVideoRewardAdsReady() override { return isReady; }
  bool IsInterstitialAdsReady() override { return isReady; }
  void LoadRewardedVideo() override {}
  void LoadInterstitial() override {}
  void ShowVideoAds(engine::Callback<>, engine::Callback<>) override { ++shows; }
  void ShowInterstitial(engine::Callback<>) override { ++shows; }

  bool isReady = false;
  int shows = 0;
};

class AdsTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // The config and an empty campaign are scripted before LogIn, so that the login itself brings
    // no creative into the cache.
    server.On("/ads/config", {R"({"enableFirstRequestAds":false})"});
    server.On("/ads/load", {""});
    server.On("/file", {"bytes"});
    LogIn();
    Spawn([this](engine::SceneObject& object) {
      BuildAdRouter(object);
      outHouse = object.Add<OutHouseSource>();
    });
    Settle();
    // Opened links go to the same list as the callbacks, which lets a test check their order
    // relative to each other.
    engine::Device::SetLinkOpener([this](const std::string& link) { heard.push_back(link); });
  }

  static AdInhouseController& InHouse() { return *AdInhouseController::Instance(); }
  static std::vector<std::string> Cached() { return Files::List(AdsCacheFolder()); }
  template <class View>
  static std::vector<View*> Open() {
    return engine::Scenes::Root().FindAll<View>();
  }

  // Scripts a campaign c with a single item and loads it to the end. An empty url means the
  // server's own /file; an unusable name is a way to leave the type without a ready ad.
  void Load(QelAdsType type, std::string name, std::string url = "",
            std::string link = "https://x.org") {
    const AdsItem item{type, url.empty() ? server.Origin() + "/file" : url, name, link};
    server.On("/ads/load", {engine::ToJson(Campaign{"c", {item}})});
    InHouse().LoadAds(type);
    Settle();
  }

  engine::Ref<OutHouseSource> outHouse;
};

TEST_F(AdsTest, ACreativeIsDownloadedOnceAndIndexed) {
  Load(QelAdsType::Banner, "b.png");
  EXPECT_TRUE(InHouse().IsBannerAdsReady());
  EXPECT_EQ(Files::Read(AdsCacheFolder() + "/b.png"), "bytes");
  // The creative is requested after a login, yet the request must not carry the login token.
  EXPECT_EQ(server.Requests("/file").at(0).authorization, "");
  EXPECT_EQ(engine::Preferences::GetString("qel_ads_inhouse"),
            R"({"icon":null,"banner":{"id":"c","type":2,"fileName":"b.png",)"
            R"("urlRedirect":"https://x.org","filePath":")" +
                engine::DataFolder::Path() +
                R"(/adinhouse/b.png"},"square":null,"adFullPortrait":null,"adFullLandscape":null,)"
                R"("videoPortrait":null,"videoLandscape":null})");
  // The same name is already in the cache, so the second load must be ready without another
  // download.
  Load(QelAdsType::Banner, "b.png");
  EXPECT_TRUE(InHouse().IsBannerAdsReady());
  EXPECT_EQ(server.Count("/file"), 1);
}

TEST_F(AdsTest, NothingUnsafeOrIncompleteReachesTheCache) {
  Load(QelAdsType::Banner, "local", "file:///etc/passwd");
  // The s suffix keeps the zero byte inside the last name; a plain literal would be cut to a
  // single a.
  for (const std::string& name : {""s, ".."s, "a/."s, "a\0b"s}) Load(QelAdsType::Banner, name);
  // One download breaks off midway and the other returns an error page. Neither body may be left
  // behind as a file.
  for (const Answer& answer : {Answer{"hal", 200, Answer::Fault::CutOff}, Answer{"gone", 404}}) {
    server.On("/broken", answer);
    Load(QelAdsType::Banner, "b.png", server.Origin() + "/broken");
  }
  EXPECT_THAT(Cached(), IsEmpty());
  EXPECT_FALSE(InHouse().IsBannerAdsReady());

  Load(QelAdsType::Banner, "../..\\up.png");
  Load(static_cast<QelAdsType>(99), "../device_id");
  EXPECT_THAT(Cached(), ElementsAre("device_id", "up.png"));
}

TEST_F(AdsTest, EachLoginEmptiesAFullCacheAndFetchesWhatIsMissing) {
  Load(QelAdsType::Icon, "i.png");
  Files::CreateFolder(AdsCacheFolder() + "/folder");
  server.On("/ads/load", {""});
  // Logs in again under the given file limit and returns the requested type digits. Each digit is
  // the last character of the request target, and sorting makes the result independent of the
  // order of the requests.
  const auto loadsAfterLogin = [this](int limit) {
    server.Forget();
    server.On("/ads/config", {fmt::format(R"({{"fileLimitCount":{}}})", limit)});
    Client().Init();
    Settle();
    std::string types;
    for (const Received& load : server.Requests("/ads/load")) types += load.target.back();
    std::ranges::sort(types);
    return types;
  };
  // With a limit of two the cached icon stays, so type 1 is not requested. With a limit of one the
  // icon is removed and requested again. The full-screen types change from 4 and 6 to 5 and 7
  // because a square screen counts as landscape.
  EXPECT_EQ(loadsAfterLogin(2), "46");
  engine::Screen::Resize(600, 600);
  EXPECT_EQ(loadsAfterLogin(1), "157");
  EXPECT_THAT(Cached(), ElementsAre("folder"));
}

TEST_F(AdsTest, AShowIsReportedEvenWhenItFailsToOpen) {
  AdInhouseController::OnAdOpenFailEvent().AddListener(
      owner, [this](auto&&, const std::exception& error) { heard.push_back(error.what()); });
  // No video is loaded here. The attempt must log the failure and request a creative, and it must
  // call neither callback, as the later check of the heard list shows.
  InHouse().ShowVideoAds(Note("reward"), Note("closed"));
  Settle();
  EXPECT_TRUE(WasLogged("Load Ad VideoAdPortrait failed"));
  EXPECT_EQ(server.Count("/ads/load?type=6"), 1);

  Load(QelAdsType::Square, "s.png");
  // An exception from the caller's own show function ends up in the open-fail event, and the show
  // is still reported with act 1. The empty function further down is reported too.
  InHouse().OnShowSquareAd([](const QelAdsData&) { throw std::runtime_error("no room"); });
  Settle();
  EXPECT_THAT(heard, ElementsAre("no room"));
  const std::string shown = R"({"campId":"c","act":1,"type":3})";
  EXPECT_THAT(server.Bodies("/interact"), ElementsAre(shown));
  InHouse().OnShowSquareAd({});
  Settle();
  EXPECT_THAT(server.Bodies("/interact"), ElementsAre(shown, shown));
}

TEST_F(AdsTest, AnImageCountsDownAndOpensOnlyWebLinks) {
  server.On("/file", {engine::Assets::Read("creatives/full_portrait.png")});
  // Both rounds use the name f.png, so the second one finds the file in the cache but must take
  // over the new link.
  for (const char* link : {"https://x.org", "file:///etc/passwd"}) {
    Load(QelAdsType::AdFullPortrait, "f.png", "", link);
    InHouse().ShowInterstitial(Note("closed"));
    QelInterstitialAds& view = *Open<QelInterstitialAds>().at(0);
    Play(3.5);
    EXPECT_EQ(view.adsImage->picture->height, 960);
    // The count runs for five seconds and shows whole seconds rounded up: after 3.5 seconds 1.5
    // remain, shown as 2, and the circle follows that number with 2 / 5 = 0.4. Another 1.7 seconds
    // pass the end and bring up the close button.
    EXPECT_EQ(view.countDownText->Text(), "2");
    EXPECT_FLOAT_EQ(view.countDownCircle->fillAmount, 0.4f);
    EXPECT_FALSE(view.closeBtn->IsActive());
    Play(1.7);
    EXPECT_TRUE(view.closeBtn->IsActive());
    view.OnClickAds();
    view.OnClickClose();
    Settle();
    EXPECT_THAT(Open<QelInterstitialAds>(), IsEmpty());
  }
  EXPECT_THAT(heard, ElementsAre("https://x.org", "closed", "closed"));
  EXPECT_EQ(server.Bodies("/interact").back(), R"({"campId":"c","act":2,"type":4})");
}

TEST_F(AdsTest, AVideoThatCannotPlayStillRewards) {
  const std::string video = engine::Assets::Read("creatives/video_portrait.mp4");
  // A playlist that names a playable file lying beside it in the cache. The player must not follow
  // it, so this counts as a video that cannot play.
  const std::string playlist = "ffconcat version 1.0\nfile whole.mp4\n";
  Files::CreateFolder(AdsCacheFolder());
  Files::Replace(AdsCacheFolder() + "/whole.mp4", video);
  for (const std::string& bytes : {video.substr(0, video.size() / 2), playlist}) {
    server.On("/file", {bytes});
    // The size serves as the file name, which keeps the second round from reusing the first
    // round's cached bytes.
    Load(QelAdsType::VideoAdPortrait, std::to_string(bytes.size()));
    InHouse().ShowVideoAds(Note("reward"), {});
    // The reward comes after about fifteen seconds even though nothing plays: not yet at 14.5, but
    // by 15.5.
    Play(14.5);
    EXPECT_FALSE(Open<QelVideoAds>().back()->videoPlayer->IsPlaying());
    EXPECT_THAT(heard, IsEmpty());
    Play(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("reward"));
  }
}

TEST_F(AdsTest, TheRouterPrefersTheNamedSourceAndFallsBackOnTheOther) {
  const struct {
    const char* answer;
    bool hasInHouse, hasOutHouse;
    /// "in" or "out" for a show, "load" for a request for a creative.
    const char* expected;
  } cases[]{{"0", true, true, "in load"},  {"0", false, true, "out load"},
            {"0", false, false, "load"},   {"1", true, true, "out"},
            {"1", true, false, "in load"}, {"1", false, false, "load"}};
  for (const auto& [answer, hasInHouse, hasOutHouse, expected] : cases) {
    // An empty name takes away the in-house ad that an earlier case left ready.
    Load(QelAdsType::AdFullPortrait, hasInHouse ? "f.png" : "");
    outHouse->isReady = hasOutHouse;
    server.On("/getAdSource?type=4", {answer});
    // Drops the requests made while preparing the case, so that the counts below belong to the
    // show alone.
    server.Forget();
    EXPECT_EQ(CustomAdsController::Instance()->IsInterstitialReady(), hasInHouse || hasOutHouse);
    CustomAdsController::Instance()->ShowInterstitial(Note(), {});
    Settle();
    std::string outcome = server.Count("/interact") ? "in " : "";
    if (std::exchange(outHouse->shows, 0)) outcome += "out ";
    if (server.Count("/ads/load") == 1) outcome += "load";
    EXPECT_EQ(Trim(outcome), expected) << answer << hasInHouse << hasOutHouse;
    // The bool counts as 0 or 1: one callback if either source had an ad, otherwise none.
    EXPECT_EQ(TakeHeard().size(), hasInHouse || hasOutHouse);
  }
}

}  // namespace
}  // namespace service_sdk
