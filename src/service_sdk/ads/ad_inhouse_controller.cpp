/*
 * Runs the adverts that are served from local files. Once logged in, it asks for the
 * configuration, trims the cache folder, reads the index back from the preferences and requests
 * the creatives it lacks. A downloaded item enters adsStore only when its file is on disk. Showing
 * takes a creative from the store, lets the caller's function open a view, reports the show and
 * requests a replacement. The events live in a shared service, so listeners need no controller
 * instance.
 */
#include "service_sdk/ads/ad_inhouse_controller.h"

#include <filesystem>

#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "service_sdk/ads/qel_ads.h"
#include "service_sdk/client/qel_core.h"

namespace service_sdk {
namespace {

// In seconds, so five minutes.
constexpr int kDownloadTimeout = 300;
// 64 MiB: 64 shifted left by 20 bits is 67,108,864 bytes.
constexpr std::size_t kLargestCreative = 64 << 20;

struct AdEvents {
  engine::Event<const QelAdsData&> clicked;
  engine::Event<const QelAdsData&> opened;
  engine::Event<const QelAdsData&> closed;
  engine::Event<const QelAdsData&, const std::exception&> openFailed;
  engine::Event<const std::exception&> loadFailed;
};

// Turns a storage error into false, on which DownloadFile skips its callback. The folder is
// created first because it may not exist before the first download.
bool Write(const std::string& folder, const std::string& path, const std::string& bytes) {
  try {
    engine::Files::CreateFolder(folder);
    engine::Files::Replace(path, bytes);
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

engine::Event<const QelAdsData&>& AdInhouseController::OnAdClickEvent() {
  return engine::Service<AdEvents>().clicked;
}

engine::Event<const QelAdsData&>& AdInhouseController::OnAdOpenedEvent() {
  return engine::Service<AdEvents>().opened;
}

engine::Event<const QelAdsData&>& AdInhouseController::OnAdCloseEvent() {
  return engine::Service<AdEvents>().closed;
}

engine::Event<const QelAdsData&, const std::exception&>& AdInhouseController::OnAdOpenFailEvent() {
  return engine::Service<AdEvents>().openFailed;
}

engine::Event<const std::exception&>& AdInhouseController::OnAdLoadFailEvent() {
  return engine::Service<AdEvents>().loadFailed;
}

void AdInhouseController::Start() {
  // A second controller removes its object and never registers, so one login leads to one request.
  if (instance_) return Object().Destroy();
  instance_ = this;
  QelCore& client = QelCore::Instance();
  client.OnLoginSuccess.AddListener(*this, [this] { GetConfig(); });
  // The listener hears only later logins; one that came before this start is picked up here.
  if (client.IsLoggedIn()) GetConfig();
}

void AdInhouseController::GetConfig() {
  const auto onConfig = [this](const QelAds::AdsConfig& config) {
    RemoveFile(adsFolder, config.fileLimitCount);
    // The index must be read before the slots are tested below, or creatives kept from an earlier
    // run would look missing and be requested again.
    LoadQelAdsData();
    if (!config.enableFirstRequestAds) return;
    if (!adsStore.GetIconAd()) LoadIconAd();
    if (!adsStore.GetInterstitialAd()) LoadInterstitial();
    if (!adsStore.GetVideoAd()) LoadRewardedVideo();
  };
  QelAds::GetConfig({*this, onConfig});
}

void AdInhouseController::LoadQelAdsData() {
  const std::string stored = engine::Preferences::GetString(keyData);
  if (stored.empty()) return;
  try {
    // Text that does not parse leaves the store as it was, since the assignment is not reached.
    adsStore = engine::FromJson<QelAdsStore>(stored);
  } catch (const engine::JsonError& error) {
    engine::LogError("{}", error.what());
  }
}

void AdInhouseController::SaveQelAdsData() const {
  engine::Preferences::SetString(keyData, engine::ToJson(adsStore));
}

void AdInhouseController::RemoveFile(const std::string& folder, int limit) {
  std::error_code absent;
  // The overload with an error code returns false for a missing folder instead of throwing.
  if (!std::filesystem::is_directory(folder, absent)) return;
  try {
    // The paths are gathered first, because it is unspecified whether a directory iterator notices
    // entries deleted while it runs.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (!entry.is_directory()) files.push_back(entry.path());
    }
    // With a limit of 20, 19 files all stay and 20 files are all deleted. A limit of 0 or less
    // empties the folder each time.
    if (std::ssize(files) < limit) return;
    for (const std::string& file : files) engine::Files::Delete(file);
  } catch (const std::system_error& error) {
    // What cannot be deleted only takes room.
    engine::Log("the advert cache keeps files: {}", error.what());
  }
}

void AdInhouseController::LoadAds(QelAdsType type) {
  // Cleared before asking, so when no campaign comes back the type has no creative until a later
  // load succeeds.
  adsStore.ResetAds(type);
  const auto onCampaign = [this](const std::optional<Campaign>& campaign) {
    if (!campaign) return;
    for (const AdsItem& item : campaign->ads) Store(*campaign, item);
  };
  QelAds::LoadAds(type, {*this, onCampaign}, {});
}

void AdInhouseController::Store(const Campaign& campaign, const AdsItem& item) {
  if (item.IsAdsAvaiable()) return adsStore.UpdateAdsData(campaign, item, adsFolder);
  // The campaign is copied into the callback, because the reference may be gone by the time the
  // download ends.
  const auto onComplete = [this, campaign](const AdsItem& downloaded) {
    adsStore.UpdateAdsData(campaign, downloaded, adsFolder);
    SaveQelAdsData();
  };
  StartRoutine(DownloadFile(item, adsFolder, {*this, onComplete}));
}

// Takes the item and the folder by value: the coroutine outlives the call that starts it, so
// references to the caller's data could dangle after the wait.
engine::Routine AdInhouseController::DownloadFile(AdsItem ads, std::string folderPath,
                                                  engine::Callback<const AdsItem&> onComplete) {
  const std::string path = ads.PathIn(folderPath);
  if (path.empty()) {
    engine::LogError("The creative at {} has no file name", ads.url);
    co_return;
  }
  const engine::HttpCall call(
      {.url = ads.url, .timeoutSeconds = kDownloadTimeout, .maxReplyBytes = kLargestCreative});
  co_await call.Finished();
  const engine::HttpResponse& response = call.Response();
  if (response.result != engine::HttpResult::Success) {
    engine::LogError("{}", response.error);
  } else if (!response.body.empty() && Write(folderPath, path, response.body)) {
    // An empty reply or a failed write never gets here, so the store does not learn of a file that
    // is not there.
    onComplete(ads);
  }
}

bool AdInhouseController::IsNetworkEnabled() { return engine::Network::IsReachable(); }

void AdInhouseController::ShowAd(QelAdsType type, const OnOpenAd& onOpenAd) {
  const QelAdsStore::Slot adsData = GetAdsData(type);
  if (!adsData) {
    OnAdLoadFailEvent()(std::runtime_error(fmt::format("Load Ad {} failed", engine::NameOf(type))));
  }
  // Must come before LoadAds, which empties the slot. Without a creative this call returns at
  // once, so the miss has been reported and a fetch still follows.
  ShowAd(adsData, onOpenAd);
  LoadAds(type);
}

void AdInhouseController::ShowAd(const QelAdsStore::Slot& adsData, const OnOpenAd& onOpenAd) {
  if (!adsData) return;
  try {
    if (onOpenAd) onOpenAd(*adsData);
    // Unguarded, so that a listener's exception reaches the catch below and counts as a failed
    // open.
    OnAdOpenedEvent().CallUnguarded(*adsData);
  } catch (const std::exception& exception) {
    OnAdOpenFailEvent()(*adsData, exception);
  }
  QelAds::ActionAds(ActionAdsData::AdsActionType::Show, adsData->type, adsData->id);
}

void AdInhouseController::ShowVideoAds(engine::Callback<> onUserEarnedReward,
                                       engine::Callback<> onAdClosed) {
  // Capturing by reference is enough, because ShowAd calls the function before it returns. The
  // creative's own type picks the template: VideoAdLandscape gets the wide view, any other type
  // the vertical one.
  OnShowVideoAd([&](const QelAdsData& adsData) {
    const bool isWide = adsData.type == QelAdsType::VideoAdLandscape;
    const auto& view = isWide ? landscapeVideoAdsTemplate : verticalVideoAdsTemplate;
    view.Spawn(adsData, onUserEarnedReward, onAdClosed);
  });
}

void AdInhouseController::ShowInterstitial(engine::Callback<> onAdClosed) {
  OnShowInterstitialAd([&](const QelAdsData& adsData) {
    const bool isWide = adsData.type == QelAdsType::AdFullLandscape;
    const auto& view = isWide ? landscapeInterstitialAdsTemplate : verticalInterstitialAdsTemplate;
    view.Spawn(adsData, onAdClosed);
  });
}

void AdInhouseController::OnClickAd(const QelAdsData& adsData) {
  OnAdClickEvent()(adsData);
  engine::Device::OpenLink(adsData.urlRedirect);
}

}  // namespace service_sdk
