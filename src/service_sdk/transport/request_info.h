#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/net/http_message.h"
#include "engine/net/url.h"

namespace service_sdk {

/// One request to the backend.
class RequestInfo {
 public:
  static constexpr const char* JSON_CONTENT_TYPE = "application/json";
  static constexpr const char* MESSAGE_PACK_CONTENT_TYPE = "application/x-msgpack";

  /// `callback` is for `SendRequestAsync` alone, which hands it the reply on the sending thread.
  RequestInfo(std::string_view apiUrl, std::string method,
              std::function<void(const std::string&)> callback = {});

  const std::string& GetApiUrl() const { return uri.text; }
  void SetBodyRaw(std::string bytes) { bodyRaw = std::move(bytes); }
  void SetContentType(std::string type) { contentType = std::move(type); }
  void SetMessagePackContentType() { contentType = MESSAGE_PACK_CONTENT_TYPE; }
  void SetTimeout(int seconds) { timeout = seconds; }
  /// The body as the log may show it.
  std::string GetDataString() const;

  engine::HttpRequest ToEngineRequest(const std::string& token) const;
  engine::HttpRequest ToMultiPartRequest(std::vector<engine::FormPart> formData,
                                         const std::string& token) const;
  /// For threads. Unlike the main loop's request, it names a content type only with a body.
  engine::HttpRequest ToHttpRequestMessage(const std::string& token) const;

  engine::Url uri;
  std::string method;
  std::function<void(const std::string&)> callback;
  std::string bodyRaw;
  std::string contentType = JSON_CONTENT_TYPE;
  /// Every sender replaces it with the client's.
  int timeout = 5;
  /// Keeps the body out of the log.
  bool holdsSecrets = false;

 private:
  engine::HttpRequest WithoutContent(const std::string& token) const;
};

}  // namespace service_sdk
