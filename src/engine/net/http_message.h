#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One part of a multipart form: a text, or a file when it has a file name.
struct FormPart {
  std::string name;
  std::string bytes;
  std::optional<std::string> fileName;
};

/// Goes out over HTTPS with a verified certificate, or over plain HTTP to this machine; any other
/// URL is a connection error. An "Authorization" header never follows a redirect to another host.
struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /// Sent in place of `body`, with a content type of its own.
  std::vector<FormPart> form;
  /// For the whole exchange; 0 waits without limit.
  int timeoutSeconds = 0;
  std::size_t maxReplyBytes = 8 << 20;
};

enum class HttpResult {
  /// A whole answer with a status below 400.
  Success,
  /// No answer.
  ConnectionError,
  /// A whole answer with an error status.
  ProtocolError,
  /// An answer that was cut off or too long.
  ReceiveError,
};

struct HttpResponse {
  static constexpr int kNoAnswer = 0;

  HttpResult result = HttpResult::ConnectionError;
  int status = kNoAnswer;
  /// The words after the status, such as "Not Found".
  std::string reason;
  /// Empty unless it arrived whole.
  std::string body;
  /// What went wrong, for the log.
  std::string error;
};

}  // namespace engine
