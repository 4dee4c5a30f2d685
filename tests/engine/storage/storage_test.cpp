/*
 * Checks that preferences outlast a restart, that damaged ones are kept aside, that unusable data
 * folders are refused and that asset addresses cannot leave their root. Restart stands between
 * writing and reading wherever the stored form matters.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using StorageTest = EngineTest;
using testing::HasSubstr;

TEST_F(StorageTest, PreferencesSurviveAKill) {
  Preferences::SetInt("count", 7);
  // A float that needs all eight digits: cut to six it would come back as 76291200, a different
  // float.
  Preferences::SetFloat("stamp", 76291208.f);
  Preferences::SetString("name", "Añil");
  Restart();
  EXPECT_EQ(Preferences::GetInt("count"), 7);
  EXPECT_EQ(Preferences::GetFloat("stamp"), 76291208.f);
  EXPECT_EQ(Preferences::GetString("name"), "Añil");
  // A value of another type counts as absent, so the fallback is returned.
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideWithoutOverwritingAnything) {
  const std::string path = DataFolder::PathOf("preferences.json");
  // The first text is cut off; the second is valid JSON but not an object. Each gets a number of
  // its own, so the second leaves the first copy alone.
  for (const char* damage : {"{\"count\": 7", "[]"}) {
    Files::Replace(path, damage);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("count"));
  }
  EXPECT_EQ(Files::Read(path + ".damaged-1"), "{\"count\": 7");
  EXPECT_EQ(Files::Read(path + ".damaged-2"), "[]");
}

TEST_F(StorageTest, AFolderInUseOrUnwritableIsRefused) {
  // A plain file, so that no folder can be created below it.
  Files::Replace(DataFolder::PathOf("file"), "");
  EXPECT_THAT([] { DataFolder().Open(DataFolder::Path()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
  EXPECT_THAT([] { DataFolder().Open(DataFolder::PathOf("file/below")); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot be created")));
}

TEST_F(StorageTest, AddressesStayInsideTheAssetRoot) {
  EXPECT_TRUE(Assets::Exists("rigs"));
  // The second address starts in a folder that exists and climbs out from there; the last is
  // absolute, though "rigs" itself is found.
  for (const char* address : {"../CMakeCache.txt", "rigs/../../README.md", "..", "/rigs"}) {
    EXPECT_FALSE(Assets::Exists(address)) << address;
  }
}

}  // namespace
}  // namespace engine
