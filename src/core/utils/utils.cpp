#include "core/utils/utils.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "core/config/data_factory.h"
#include "engine/base/digest.h"
#include "engine/base/utf8.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr int kTopLevel = 100;
constexpr DateTime kYear2000{946'684'800};

/// Characters from here on are two 16-bit units, each holding ten of their bits.
constexpr char32_t kFirstPair = 0x10000;
constexpr int kBitsOfPairHalf = 10;
/// How many bytes the scramble takes in one go, while they are all single-byte characters.
constexpr std::size_t kScrambledAtOnce = 256;

/// The first byte of a character of more than one byte, or one of its followers.
bool IsWide(char byte) { return static_cast<unsigned char>(byte) >= 0x80; }

/// How many bytes at the start of `block` are single-byte characters, read a word at a time.
std::size_t PlainLength(std::string_view block) {
  constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080;
  std::size_t length = 0;
  for (; length + sizeof(std::uint64_t) <= block.size(); length += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, block.data() + length, sizeof word);
    if ((word & kHighBits) != 0) break;
  }
  return std::find_if(block.begin() + length, block.end(), IsWide) - block.begin();
}

}  // namespace

ExpResult Utils::ComputeLevel(float exp, const std::vector<float>& thresholds) {
  const auto next = std::upper_bound(thresholds.begin(), thresholds.end(), exp);
  if (next == thresholds.end()) return {.level = kTopLevel, .isMaxLevel = true};
  const float start = next == thresholds.begin() ? 0 : *(next - 1);
  return {static_cast<int>(next - thresholds.begin()) + 1, exp - start, *next - start};
}

ExpResult Utils::ComputeLevelByExp(float exp) {
  return ComputeLevel(exp, DataFactory::Instance().GetLevelExp());
}

ExpResult Utils::ComputeLevelAccountByExp(float exp) {
  return ComputeLevel(exp, DataFactory::Instance().GetAccountLevelExp());
}

double Utils::ConvertToUnixTime(DateTime time) { return time - kYear2000; }

DateTime Utils::ConvertFromUnixTime(double timeStamp) { return kYear2000 + timeStamp; }

int Utils::GetHours(TimeSpan totalSeconds) { return Truncate(totalSeconds) / 3600; }

int Utils::GetMinutes(TimeSpan totalSeconds) { return Truncate(totalSeconds) / 60 % 60; }

int Utils::GetSeconds(TimeSpan totalSeconds) { return Truncate(totalSeconds) % 60; }

std::string Utils::FormatTime(int timeMinute) { return FormatTimeSecond(timeMinute * 60.0); }

std::string Utils::FormatTimeSecond(TimeSpan timeSecond) {
  const std::string rest =
      fmt::format("{:02}:{:02}", GetMinutes(timeSecond), GetSeconds(timeSecond));
  const int hours = GetHours(timeSecond);
  return hours == 0 ? rest : fmt::format("{}:{}", hours, rest);
}

std::string Utils::XOROperator(std::string_view input, std::string_view key) {
  if (key.empty()) return std::string(input);
  std::size_t keyIndex = 0;
  const auto nextKey = [&] {
    const char unit = key[keyIndex];
    keyIndex = keyIndex + 1 == key.size() ? 0 : keyIndex + 1;
    return unit;
  };
  // The key over and over, so that a run of single-byte characters is scrambled by one plain loop
  // over two arrays, starting anywhere in the key.
  std::string repeatedKey;
  while (repeatedKey.size() < kScrambledAtOnce + key.size()) repeatedKey += key;

  // The key changes only a unit's lowest seven bits, so every character keeps its length.
  std::string output(input);
  for (std::size_t offset = 0; offset < input.size();) {
    const std::string_view block = input.substr(offset, kScrambledAtOnce);
    const std::size_t plain = PlainLength(block);
    char* const target = output.data() + offset;
    const char* const units = repeatedKey.data() + keyIndex;
    for (std::size_t i = 0; i < plain; ++i) target[i] ^= units[i];
    offset += plain;
    keyIndex = (keyIndex + plain) % key.size();
    if (plain == block.size()) continue;

    const std::size_t start = offset;
    char32_t codePoint = NextCodePoint(input, offset);
    if (codePoint >= kFirstPair) {
      codePoint = ((codePoint - kFirstPair) ^ nextKey() << kBitsOfPairHalf) + kFirstPair;
    }
    std::string scrambled;
    AppendCodePoint(scrambled, codePoint ^ nextKey());
    // A malformed byte is left for the reader to stumble over.
    if (scrambled.size() == offset - start) scrambled.copy(&output[start], scrambled.size());
  }
  return output;
}

std::string Utils::GenerateRandomString(int length) {
  constexpr std::string_view kAlphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  constexpr std::size_t kBytesAtATime = 16;
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
  std::string nonce;
  while (std::ssize(nonce) < length) {
    for (const unsigned char byte : SecureRandomBytes(kBytesAtATime)) {
      if (byte < kAlphabet.size()) nonce += kAlphabet[byte];
    }
  }
  return nonce.substr(0, length);
}

std::string Utils::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
  return Sha256Hex(rawNonce);
}

Color Utils::GetTagColor(std::string_view hex) { return Color::Parse(hex).value_or(Color()); }

void Utils::GetColumnandrow(const GridLayout& glg, int& column, int& row) {
  const auto& cells = glg.Object().Children();
  const auto height = [](const auto& cell) { return (cell->Anchor() + cell->LocalPosition()).y; };
  const auto secondRow = std::find_if(cells.begin(), cells.end(), [&](const auto& cell) {
    return height(cell) != height(cells.front());
  });
  column = static_cast<int>(secondRow - cells.begin());
  row = cells.empty() ? 0 : secondRow == cells.end() ? 1 : 2;
}

}  // namespace game
