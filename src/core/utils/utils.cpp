#include "core/utils/utils.h"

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

  // The key changes only a unit's lowest seven bits, so every character keeps its length.
  std::string output(input);
  for (std::size_t offset = 0; offset < input.size();) {
    if (static_cast<unsigned char>(input[offset]) < 0x80) {
      output[offset++] ^= nextKey();
      continue;
    }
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
