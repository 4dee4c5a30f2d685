/*
 * Describes the advert records as named fields and settles two questions: which advert type suits
 * the shape of the screen, and whether a creative's file is on disk. The field names are the keys
 * of the data, so renaming one loses values written under the old name.
 */
#include "service_sdk/ads/ads_records.h"

#include <filesystem>

#include "engine/render/screen.h"
#include "engine/storage/data_folder.h"
#include "service_sdk/utilities/text.h"

namespace service_sdk {
namespace {

// With the error code overload, a path that cannot be examined counts as no file instead of
// throwing.
bool IsFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

bool IsLandscape() { return engine::Screen::Size().x >= engine::Screen::Size().y; }

QelAdsType FullScreenTypeForScreen() {
  return IsLandscape() ? QelAdsType::AdFullLandscape : QelAdsType::AdFullPortrait;
}

QelAdsType VideoTypeForScreen() {
  return IsLandscape() ? QelAdsType::VideoAdLandscape : QelAdsType::VideoAdPortrait;
}

std::string AdsCacheFolder() { return engine::DataFolder::PathOf("adinhouse"); }

std::string AdsItem::PathIn(const std::string& folder) const {
  const std::string file = FileNameOf(name);
  // "." and ".." name folders, and a NUL would cut the path short in a system call. For a folder
  // "ads", the file "a.mp4" gives "ads/a.mp4".
  const bool isName = !file.empty() && file != "." && file != ".." && file.find('\0') == file.npos;
  return isName ? folder + "/" + file : "";
}

bool AdsItem::IsAdsAvaiable() const { return IsFile(GetAdsPath()); }

bool QelAdsData::IsAdsAvaiable() const { return IsFile(filePath); }

void AdsItem::Describe(engine::Fields& field) {
  field("type", type);
  field("url", url);
  field("name", name);
  field("installLink", installLink);
}

void Campaign::Describe(engine::Fields& field) {
  field("id", id);
  field("ads", ads);
  field("pknId", pknId);
}

void ActionAdsData::Describe(engine::Fields& field) {
  field("campId", campId);
  field("act", act);
  field("type", type);
}

void QelAdsData::Describe(engine::Fields& field) {
  field("id", id);
  field("type", type);
  field("fileName", fileName);
  field("urlRedirect", urlRedirect);
  field("filePath", filePath);
}

}  // namespace service_sdk
