/*
 * Runs HTTP requests through libcurl's multi interface. A Transfer checks its request, sets up an
 * easy handle and joins its TransferGroup; the group's Advance then moves the joined transfers on
 * and hands each finished one its result code. On the way, curl's callbacks collect the status
 * line and the body, and Finish turns them into the HttpResponse. The handle points back to its
 * Transfer and into the request's data, so both must stay in place until Leave has taken the
 * handle out of the group.
 */
#include "engine/net/transfer.h"

#include <algorithm>

#include "engine/net/url.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kFirstFinalStatus = 200;
constexpr int kFirstErrorStatus = 400;

constexpr const char* kTooLong = "The reply is too long";

CURLM* NewMulti() {
  // A static local is initialised once, even when several threads make their first group together.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

bool BreaksLine(const std::string& text) {
  // The explicit length of 3 takes in the null character, at which a C string would end. A line
  // break inside a header would start a header of its own.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

/// Why the request may not go out, or "".
std::string ObjectionTo(const HttpRequest& request) {
  if (std::string objection = Url::Parse(request.url).Objection(); !objection.empty()) {
    return objection;
  }
  for (const auto& [name, value] : request.headers) {
    if (BreaksLine(name + value)) return "Malformed header " + name;
  }
  return "";
}

/// From "HTTP/1.1 404 Not Found", the last two words.
std::string ReasonOf(const std::string& statusLine) {
  // The search for the second blank starts behind the first: in "HTTP/1.1 404 Not Found" they are
  // at 8 and 12, so the reason starts at 13. "HTTP/2 200" has no second blank and gives an empty
  // reason.
  const std::size_t blank = statusLine.find(' ', statusLine.find(' ') + 1);
  return blank == statusLine.npos ? "" : statusLine.substr(blank + 1);
}

}  // namespace

TransferGroup::TransferGroup() : multi_(NewMulti(), curl_multi_cleanup) {}

void TransferGroup::Advance() {
  if (running_ == 0) return;
  int left = 0;
  curl_multi_perform(multi_.get(), &left);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Finish removes the handle from the multi, which invalidates the message, so the result code
    // is passed by value.
    transfer->Finish(message->data.result);
  }
}

void TransferGroup::Await(int milliseconds) {
  curl_multi_poll(multi_.get(), nullptr, 0, milliseconds, nullptr);
}

Transfer::Transfer(std::shared_ptr<TransferGroup> group, HttpRequest request,
                   const std::string& caFile)
    : group_(std::move(group)), request_(std::move(request)) {
  response_.error = ObjectionTo(request_);
  // A refused request gets no handle and does not join the group: it is done at once, with the
  // default ConnectionError and the objection as its error.
  if (!response_.error.empty()) return;
  easy_.reset(curl_easy_init());
  SetRoute(caFile);
  SetContent();
  Set(CURLOPT_PRIVATE, this);
  Set(CURLOPT_ERRORBUFFER, problem_.data());
  Set(CURLOPT_HEADERFUNCTION, OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, OnBody);
  Set(CURLOPT_WRITEDATA, this);
  // curl takes 0 as no limit; negative values are raised to it.
  Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(request_.timeoutSeconds, 0)));
  Set(CURLOPT_NOSIGNAL, 1L);
  // Breaking off must not wait for a name that is being looked up.
  Set(CURLOPT_QUICK_EXIT, 1L);
  isRunning_ = curl_multi_add_handle(group_->multi_.get(), easy_.get()) == CURLM_OK;
  if (isRunning_) ++group_->running_;
}

void Transfer::SetRoute(const std::string& caFile) {
  const Url url = Url::Parse(request_.url);
  Set(CURLOPT_URL, request_.url.c_str());
  Set(CURLOPT_PATH_AS_IS, 1L);
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // A chain that began with HTTPS may not drop to plain HTTP. One that began with HTTP may go to
  // either, and OnConnected then checks where each plain request leads.
  Set(CURLOPT_REDIR_PROTOCOLS_STR, url.scheme == "http" ? "http,https" : "https");
  Set(CURLOPT_PREREQFUNCTION, OnConnected);
  Set(CURLOPT_PREREQDATA, this);
  if (url.IsLoopback()) Set(CURLOPT_PROXY, "");
  if (!caFile.empty()) {
    Set(CURLOPT_CAINFO, caFile.c_str());
    // Without this, certificates from curl's default directory would be accepted besides those in
    // the file.
    Set(CURLOPT_CAPATH, nullptr);
  }
}

void Transfer::SetContent() {
  for (const auto& [name, value] : request_.headers) AddHeader(name + ": " + value);
  // A header with nothing after its colon removes the one that curl would add. With its own
  // "Expect", curl can hold back a larger body until the server agrees or a pause has passed.
  AddHeader("Expect:");
  if (!request_.form.empty()) {
    SetForm();
  } else if (request_.method == "POST" || !request_.body.empty()) {
    // Without a content type of the caller's, none is made up.
    const auto isContentType = [](const auto& header) { return header.first == "Content-Type"; };
    if (std::ranges::none_of(request_.headers, isContentType)) AddHeader("Content-Type:");
    // The size is given explicitly because the body may contain null characters. curl does not
    // copy these bytes; they stay in request_.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    Set(CURLOPT_POSTFIELDS, request_.body.data());
  }
  if (request_.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
  // The method's name alone would leave curl waiting for the body that a reply to HEAD announces
  // but does not carry.
  if (request_.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
  Set(CURLOPT_HTTPHEADER, headers_.get());
}

void Transfer::SetForm() {
  form_.reset(curl_mime_init(easy_.get()));
  for (const FormPart& part : request_.form) {
    curl_mimepart* added = curl_mime_addpart(form_.get());
    curl_mime_name(added, part.name.c_str());
    curl_mime_data(added, part.bytes.data(), part.bytes.size());
    if (part.fileName) {
      curl_mime_filename(added, part.fileName->c_str());
      curl_mime_type(added, "application/octet-stream");
    }
  }
  Set(CURLOPT_MIMEPOST, form_.get());
}

void Transfer::AddHeader(const std::string& line) {
  // Appending to an empty list creates its head, so ownership is released for the call and taken
  // back with the returned pointer.
  headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

void Transfer::Finish(CURLcode code) {
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  Leave();
  // Interim statuses such as 100 are no answer. Nor is the status of an earlier redirect when
  // OnConnected has turned down the next request, since it clears the status line first.
  const bool isAnswered = status >= kFirstFinalStatus && !statusLine_.empty();
  if (isAnswered) {
    response_.status = static_cast<int>(status);
    response_.reason = ReasonOf(statusLine_);
  }
  // A reply of status 200 that outgrows maxReplyBytes ends here with a write error from curl: it
  // becomes a ReceiveError, loses its partial body and keeps the message set by OnBody.
  if (code != CURLE_OK || !isAnswered) {
    response_.result = isAnswered ? HttpResult::ReceiveError : HttpResult::ConnectionError;
    response_.body.clear();
    if (response_.error.empty()) {
      response_.error = problem_.front() ? problem_.data() : curl_easy_strerror(code);
    }
  } else if (status >= kFirstErrorStatus) {
    // The body stays, so that the caller can read what the server says about the error.
    response_.result = HttpResult::ProtocolError;
    response_.error = statusLine_;
  } else {
    response_.result = HttpResult::Success;
  }
}

void Transfer::Leave() {
  // Finish and the destructor both come here, and the flag lets just the first call remove the
  // handle and lower the count. The destructor's body runs before the members are destroyed, so
  // the handle leaves the multi before it is freed.
  if (!std::exchange(isRunning_, false)) return;
  curl_multi_remove_handle(group_->multi_.get(), easy_.get());
  --group_->running_;
}

/// Runs before each request of a chain of redirects.
int Transfer::OnConnected(void* self, char* address, char*, int, int) {
  auto& transfer = *static_cast<Transfer*>(self);
  transfer.statusLine_.clear();
  const char* url = nullptr;
  curl_easy_getinfo(transfer.easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
  // For plain HTTP the address of the actual connection decides, not the host's name, which could
  // resolve to another machine. Aborting here stops the request before it is sent.
  const bool isSafe = Url::Parse(url).scheme == "https" || IsLoopbackAddress(address);
  return isSafe ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

std::size_t Transfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
  const std::string_view line(bytes, count);
  // One transfer can bring several status lines, from interim answers and redirects; the latest
  // replaces the one before.
  if (line.starts_with("HTTP/")) {
    static_cast<Transfer*>(self)->statusLine_ = line.substr(0, line.find_last_not_of(" \r\n") + 1);
  }
  return count;
}

std::size_t Transfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  // Checked before appending, so the body does not grow past the limit. Returning less than
  // `count` makes curl end the transfer with an error.
  if (transfer.response_.body.size() + count > transfer.request_.maxReplyBytes) {
    transfer.response_.error = kTooLong;
    return 0;
  }
  transfer.response_.body.append(bytes, count);
  return count;
}

}  // namespace engine
