#include "service_sdk/utilities/text.h"

namespace service_sdk {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

}  // namespace

std::string Trim(std::string_view text) {
  if (IsBlank(text)) return "";
  text.remove_prefix(text.find_first_not_of(kWhiteSpace));
  return std::string(text.substr(0, text.find_last_not_of(kWhiteSpace) + 1));
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(kWhiteSpace) == text.npos; }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char character : text) {
    if (character == separator) {
      parts.emplace_back();
    } else {
      parts.back() += character;
    }
  }
  return parts;
}

std::string FileNameOf(std::string_view path) {
  return std::string(path.substr(path.find_last_of("/\\") + 1));
}

}  // namespace service_sdk
