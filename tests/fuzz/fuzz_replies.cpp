/*
 * Feeds the fuzzer's bytes, viewed as characters, to DecodeAsEveryReply, then returns zero.
 */
#include <cstddef>
#include <cstdint>

#include "service_sdk/reply_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  service_sdk::DecodeAsEveryReply({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
