/*
 * Feeds stored replies to DecodeAsEveryReply whole, cut short and damaged; a reply of n bytes
 * makes 1 + 2n calls, so 3 bytes make 7.
 */
#include "service_sdk/reply_decoders.h"

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace service_sdk {
namespace {

using ReplyDecodersTest = engine::EngineTest;

/// The folder holds the fuzzer's seeds, and is where its finds are kept.
TEST_F(ReplyDecodersTest, SurviveTheKeptRepliesCutAndDamagedAtEveryByte) {
  const std::string folder = FIXTURES "/replies/";
  // Without this an empty or misplaced folder would let the test pass with nothing decoded.
  ASSERT_FALSE(engine::Files::List(folder).empty());
  for (const std::string& name : engine::Files::List(folder)) {
    const std::string reply = engine::Files::Read(folder + name).value();
    EXPECT_NO_THROW(DecodeAsEveryReply(reply)) << name;
    for (std::size_t i = 0; i < reply.size(); ++i) {
      // A new copy for each position keeps the damage to one byte, with all its bits flipped; the
      // cut at 0 is the empty reply.
      std::string damaged = reply;
      damaged[i] = static_cast<char>(~damaged[i]);
      EXPECT_NO_THROW(DecodeAsEveryReply(damaged)) << name << " at " << i;
      EXPECT_NO_THROW(DecodeAsEveryReply(reply.substr(0, i))) << name << " at " << i;
    }
  }
}

}  // namespace
}  // namespace service_sdk
