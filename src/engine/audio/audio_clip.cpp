/*
 * Finds sounds by address and works out their length from raw header bytes. The first request for
 * an address measures the asset, and the outcome, good or bad, stays in a map, so later requests
 * neither read the file nor report the failure again.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <map>

#include "engine/assets/assets.h"

namespace engine {
namespace {

struct Clips {
  // Entries of a std::map stay in place when others are added, so the pointers that Load hands out
  // remain valid.
  std::map<std::string, std::optional<AudioClip>, std::less<>> byAddress;
};

/// The little-endian 32-bit number that lies `offset` bytes behind `mark`, or 0.
float NumberAt(std::string_view bytes, std::size_t mark, std::size_t offset) {
  // A failed search gives npos, tested first because adding to it would wrap round to a small
  // number.
  if (mark == std::string_view::npos || mark + offset + 4 > bytes.size()) return 0;
  std::uint32_t number = 0;
  for (int i = 3; i >= 0; --i) {
    number = number << 8 | static_cast<std::uint8_t>(bytes[mark + offset + i]);
  }
  return static_cast<float>(number);
}

/// Read from the headers, since nothing can be decoded without a device; 0 for what is no sound.
float LengthOf(std::string_view bytes) {
  constexpr std::size_t kOggPageSamples = 6;
  constexpr std::size_t kVorbisSampleRate = 12;
  constexpr std::size_t kWavChunkSize = 4;
  constexpr std::size_t kWavByteRate = 16;

  const bool isOgg = bytes.starts_with("OggS");
  // The last Ogg page holds the running total of samples, hence rfind: 88200 samples at 44100 a
  // second make 2 seconds. WAV divides data bytes by bytes a second.
  const float amount = isOgg ? NumberAt(bytes, bytes.rfind("OggS"), kOggPageSamples)
                             : NumberAt(bytes, bytes.find("data"), kWavChunkSize);
  const float perSecond = isOgg ? NumberAt(bytes, bytes.find("\x01vorbis"), kVorbisSampleRate)
                                : NumberAt(bytes, bytes.find("fmt "), kWavByteRate);
  return perSecond > 0 ? amount / perSecond : 0;
}

std::optional<AudioClip> ReadClip(std::string_view address) {
  const float length = Assets::Exists(address) ? LengthOf(Assets::Read(address)) : 0;
  if (length > 0) return AudioClip{std::string(address), length};
  ReportFailure(fmt::format("missing sound {}", address));
  return std::nullopt;
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view address) {
  auto& clips = Service<Clips>().byAddress;
  auto known = clips.find(address);
  if (known == clips.end()) known = clips.emplace(address, ReadClip(address)).first;
  return known->second ? &*known->second : nullptr;
}

}  // namespace engine
