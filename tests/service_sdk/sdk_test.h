#pragma once

#include <gmock/gmock.h>

#include "service_sdk/client/qel_core.h"
#include "service_sdk/scripted_server.h"
#include "support/engine_test.h"

namespace service_sdk {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Lets no simulated time pass while a request is in flight.
class OnlineTest : public engine::EngineTest {
 protected:
  /// Plays frames until all replies have been handled.
  void Settle();
  void Play(double seconds);
};

/// A client whose hosts are the paths "/config", "/main", "/sso", "/game", "/ads" and "/dev" of one
/// scripted server. Callbacks made here note what they get in `heard`.
class SdkTest : public OnlineTest {
 protected:
  static constexpr const char* kLogin = "/api/auth/";
  static constexpr const char* kBatch = "/api/analytic/";
  /// The token "tok", 2026-01-01 00:00 and the user "u1".
  static inline const std::string kLoginEntries =
      "\xa3tok\xcf\x08\xde\x48\xc8\xb4\xf8\x00\x00\xa2u1"s;

  void SetUp() override;

  /// Takes the place of the client that there is.
  QelCore& StartClient(const BackendSettings& settings);
  BackendSettings Settings() const;
  QelCore& Client() { return QelCore::Instance(); }
  /// Afterwards the server has forgotten the login's requests.
  void LogIn();

  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
  engine::Callback<> Note(std::string word = "done");
  /// Notes "status: message".
  ErrorCallback NoteError();
  engine::Callback<const std::string&> NoteText(std::string prefix = "");
  template <class T>
  engine::Callback<T> NoteJson() {
    return {owner, [this](T value) { heard.push_back(engine::ToJson(value)); }};
  }

  ScriptedServer server;
  engine::Referable owner;
  std::vector<std::string> heard;
};

}  // namespace service_sdk
