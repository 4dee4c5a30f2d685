#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace service_sdk {

enum class QelAdsType {
  Icon = 1,
  Banner,
  Square,
  AdFullPortrait,
  AdFullLandscape,
  VideoAdPortrait,
  VideoAdLandscape,
};
constexpr auto NamesOf(QelAdsType) {
  return std::array{"",
                    "Icon",
                    "Banner",
                    "Square",
                    "AdFullPortrait",
                    "AdFullLandscape",
                    "VideoAdPortrait",
                    "VideoAdLandscape"};
}

enum class AdSourceType { InHouse, OutHouse };

/// A square screen counts as landscape.
bool IsLandscape();
QelAdsType FullScreenTypeForScreen();
QelAdsType VideoTypeForScreen();

/// Where the downloaded creatives are kept.
std::string AdsCacheFolder();

/// A creative as the backend offers it.
struct AdsItem {
  QelAdsType type{};
  std::string url;
  std::string name;
  std::string installLink;

  /// The item's file in `folder`, which no name can leave; "" when the name is no file's.
  std::string PathIn(const std::string& folder) const;
  std::string GetAdsPath() const { return PathIn(AdsCacheFolder()); }
  bool IsAdsAvaiable() const;
  void Describe(engine::Fields& field);
};

struct Campaign {
  std::string id;
  std::vector<AdsItem> ads;
  std::string pknId;

  void Describe(engine::Fields& field);
};

struct AdsResponse {
  std::vector<Campaign> result;

  void Describe(engine::Fields& field) { field("result", result); }
};

struct ActionAdsData {
  enum class AdsActionType { Show = 1, Click };

  std::string campId;
  AdsActionType act{};
  QelAdsType type{};

  void Describe(engine::Fields& field);
};

/// A creative in the cache.
struct QelAdsData {
  /// The campaign's.
  std::string id;
  QelAdsType type{};
  std::string fileName;
  std::string urlRedirect;
  std::string filePath;

  bool IsAdsAvaiable() const;
  const std::string& GetAdsPath() const { return filePath; }
  void Describe(engine::Fields& field);
};

}  // namespace service_sdk
