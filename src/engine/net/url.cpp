/*
 * Splits URLs into parts with curl's own parser, judges whether a request may go to them, and
 * encodes and decodes single values. Parse leaves the parts empty on failure, so IsWeb is false
 * and Objection refuses such a text without a separate error flag. The encoders share IsKept and
 * differ in the marks that they leave alone and in how they write a blank.
 */
#include "engine/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <memory>

namespace engine {
namespace {

std::string PartOf(CURLU* url, CURLUPart which) {
  char* part = nullptr;
  curl_url_get(url, which, &part, 0);
  // curl allocates the part, so curl must free it. A part that is absent leaves the pointer null
  // and becomes an empty string.
  const std::unique_ptr<char, decltype(&curl_free)> owned(part, curl_free);
  return part ? part : "";
}

bool IsKept(unsigned char byte, std::string_view marks) {
  // The bound keeps the locale from counting bytes above ASCII as letters, so UTF-8 is encoded
  // byte by byte: "é" becomes "%C3%A9".
  return (byte < 0x80 && std::isalnum(byte)) || marks.find(static_cast<char>(byte)) != marks.npos;
}

std::string Encode(std::string_view value, std::string_view keptMarks) {
  std::string encoded;
  for (const unsigned char byte : value) {
    encoded += IsKept(byte, keptMarks) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace

Url Url::Parse(std::string_view text) {
  Url url{.text = std::string(text)};
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // Unknown schemes still parse, and it is left to Objection to refuse them. Dot segments in the
  // path stay as written.
  constexpr unsigned kFlags = CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS | CURLU_ALLOW_SPACE;
  // curl would read just up to the null character and so judge a different text from the one
  // given.
  if (text.find('\0') != text.npos) return url;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.text.c_str(), kFlags) != CURLUE_OK) return url;
  url.scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
  url.host = PartOf(parsed.get(), CURLUPART_HOST);
  url.path = PartOf(parsed.get(), CURLUPART_PATH);
  url.query = PartOf(parsed.get(), CURLUPART_QUERY);
  return url;
}

bool Url::IsLoopback() const {
  // curl gives an IPv6 host in its brackets, while the address of a connection comes without them;
  // IsLoopbackAddress covers the bare form.
  return host == "localhost" || host == "[::1]" || IsLoopbackAddress(host);
}

std::string Url::Objection() const {
  if (!IsWeb()) return "Not an http or https URL";
  if (scheme == "http" && !IsLoopback()) return "Plain HTTP is for this machine only";
  return "";
}

bool IsLoopbackAddress(const std::string& address) {
  in_addr parsed{};
  if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) return address == "::1";
  return ntohl(parsed.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

std::string EncodePathSegment(std::string_view value) {
  // As a whole segment, a dot or two would name a folder, so there the dots are encoded too: ".."
  // becomes "%2E%2E". In "a.b" the dot stays.
  const bool namesFolder = value == "." || value == "..";
  return Encode(value, namesFolder ? "" : "-._~@:+,=!$'()*");
}

std::string EncodeQueryValue(std::string_view value) { return Encode(value, "-._~@:/=!$'()*"); }

std::string EncodeFormValue(std::string_view value) {
  std::string encoded;
  for (const unsigned char byte : value) {
    if (byte == ' ') {
      encoded += '+';
    } else {
      encoded += IsKept(byte, "-._!*()") ? std::string(1, byte) : fmt::format("%{:02x}", byte);
    }
  }
  return encoded;
}

std::string DecodeQueryValue(std::string_view value) {
  std::string decoded;
  for (std::size_t i = 0; i < value.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = value.data() + i + 1;
    // Both digits must lie within the value and both must be read: "%4" and "%4g" stay as they
    // are. A decoded byte is not looked at again, so "%2B" gives a plus sign and not a blank.
    if (value[i] == '%' && i + 2 < value.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += value[i] == '+' ? ' ' : value[i];
    }
  }
  return decoded;
}

}  // namespace engine
