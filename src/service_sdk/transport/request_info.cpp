#include "service_sdk/transport/request_info.h"

namespace service_sdk {

RequestInfo::RequestInfo(std::string_view apiUrl, std::string method,
                         std::function<void(const std::string&)> callback)
    : uri(engine::Url::Parse(apiUrl)), method(std::move(method)), callback(std::move(callback)) {}

std::string RequestInfo::GetDataString() const {
  return contentType == JSON_CONTENT_TYPE && !holdsSecrets ? bodyRaw : "";
}

engine::HttpRequest RequestInfo::ToEngineRequest(const std::string& token) const {
  engine::HttpRequest request = WithoutContent(token);
  request.headers.emplace_back("Content-Type", contentType);
  request.body = bodyRaw;
  return request;
}

engine::HttpRequest RequestInfo::ToMultiPartRequest(std::vector<engine::FormPart> formData,
                                                    const std::string& token) const {
  engine::HttpRequest request = WithoutContent(token);
  request.method = "POST";
  request.form = std::move(formData);
  return request;
}

engine::HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& token) const {
  return bodyRaw.empty() ? WithoutContent(token) : ToEngineRequest(token);
}

engine::HttpRequest RequestInfo::WithoutContent(const std::string& token) const {
  engine::HttpRequest request{.url = GetApiUrl(), .method = method, .timeoutSeconds = timeout};
  if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
  return request;
}

}  // namespace service_sdk
