/*
 * Checks that the device id is stable across restarts, damage and a full disk, and that only some
 * kinds of link reach the opener. Restart stands for closing and reopening the game, with the data
 * folder kept.
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheIdOutlastsARestartAndADamagedOneIsReplaced) {
  const std::string id = Device::Info().uniqueId;
  Restart();
  EXPECT_EQ(Device::Info().uniqueId, id);

  // A byte that is no hex digit makes the stored id unusable, so a new one of 32 digits must take
  // its place.
  Files::Replace(DataFolder::PathOf("device_id"), "\xff\r\n");
  Restart();
  EXPECT_THAT(Device::Info().uniqueId, testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(DeviceTest, AnIdMadeOnAFullDiskIsKeptOnceThereIsRoom) {
  std::string id;
  WithFileSizeLimit(0, [&id] { id = Device::Info().uniqueId; });
  EXPECT_FALSE(Files::Exists(DataFolder::PathOf("device_id")));
  // The id made while nothing could be written must be given again here, and the restart then
  // shows that it has reached the disk.
  EXPECT_EQ(Device::Info().uniqueId, id);
  Restart();
  EXPECT_EQ(Device::Info().uniqueId, id);
}

TEST_F(DeviceTest, OnlyWebAndStoreLinksAreOpened) {
  std::vector<std::string> opened;
  Device::SetLinkOpener([&](const std::string& address) { opened.push_back(address); });
  // The last https address is refused for the line break inside it.
  for (const char* address : {"https://example.com/a?b", "file:///etc/passwd", "/bin/sh", "--help",
                              "", "https://example.com/\nx", "market://details?id=a"}) {
    Device::OpenLink(address);
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://example.com/a?b", "market://details?id=a"));
}

}  // namespace
}  // namespace engine
