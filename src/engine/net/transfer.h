#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string>

#include "engine/net/http_message.h"

namespace engine {

/// Transfers that advance together and share connections. One thread at a time.
class TransferGroup {
 public:
  TransferGroup();

  /// Does what can be done without waiting.
  void Advance();
  /// Returns when there is more to do, at the latest after `milliseconds`.
  void Await(int milliseconds);
  int Running() const { return running_; }

 private:
  friend class Transfer;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
  int running_ = 0;
};

/// One request on the wire, for the use of this folder. Destroying it breaks it off.
class Transfer {
 public:
  Transfer(std::shared_ptr<TransferGroup> group, HttpRequest request, const std::string& caFile);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { Leave(); }

  bool IsDone() const { return !isRunning_; }
  const HttpResponse& Response() const { return response_; }

 private:
  friend class TransferGroup;

  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy_.get(), option, value);
  }
  void SetRoute(const std::string& caFile);
  void SetContent();
  void SetForm();
  void AddHeader(const std::string& line);
  void Finish(CURLcode code);
  void Leave();

  static int OnConnected(void* self, char* address, char*, int, int);
  static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

  std::shared_ptr<TransferGroup> group_;
  HttpRequest request_;
  HttpResponse response_;
  std::string statusLine_;
  std::array<char, CURL_ERROR_SIZE> problem_{};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                       curl_slist_free_all};
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form_{nullptr, curl_mime_free};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
  bool isRunning_ = false;
};

}  // namespace engine
