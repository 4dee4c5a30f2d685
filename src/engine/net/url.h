#pragma once

#include <string>
#include <string_view>

namespace engine {

/// An absolute URL and its parts. A text that is none has empty parts.
struct Url {
  static Url Parse(std::string_view text);

  bool IsWeb() const { return scheme == "http" || scheme == "https"; }
  /// The host is this machine.
  bool IsLoopback() const;
  /// Why no request may go there, or "": only HTTPS leaves this machine.
  std::string Objection() const;

  std::string text;
  std::string scheme;
  std::string host;
  std::string path;
  /// Without the question mark, and still encoded.
  std::string query;
};

/// True for a numeric address, such as "127.0.0.1", that leads to this machine.
bool IsLoopbackAddress(const std::string& address);

/// Encodes what would keep `value` from being one segment of a path.
std::string EncodePathSegment(std::string_view value);
/// Encodes what would keep `value` from being one value of a query.
std::string EncodeQueryValue(std::string_view value);
/// As in a form: a blank becomes a plus sign, and the digits are in lower case.
std::string EncodeFormValue(std::string_view value);
/// Undoes both encodings of a value. A percent sign without its two digits stays.
std::string DecodeQueryValue(std::string_view value);

}  // namespace engine
