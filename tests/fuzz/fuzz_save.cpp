#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/save/save_file.h"
#include "core/utils/utils.h"

namespace {

constexpr std::string_view kKey = "Meadow";

/// Reads `bytes` as a save, and checks that whatever it gave is written and read back unchanged.
void LoadAndSaveAgain(std::string_view bytes) {
  game::GameData loaded;
  try {
    loaded = game::DecodeSave(bytes, kKey, game::GameData());
  } catch (const std::exception&) {
    return;
  }
  const std::string saved = game::EncodeSave(loaded, kKey);
  const game::GameData reloaded = game::DecodeSave(saved, kKey, game::GameData());
  if (game::EncodeSave(reloaded, kKey) != saved) std::abort();
}

}  // namespace

/// The bytes are taken once as the file on the disk, and once as the text that it scrambles, which
/// lets the fuzzer build on the seeds' JSON.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LoadAndSaveAgain(bytes);
  LoadAndSaveAgain(game::Utils::XOROperator(bytes, kKey));
  return 0;
}
