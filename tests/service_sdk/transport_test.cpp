/*
 * Sends requests through the client and the blocking HTTP class to local servers with scripted
 * answers, and checks what reaches the callbacks, the error listeners and the server. Fetch starts
 * a request, settles it and returns the texts gathered in `heard`. Listeners write to the same
 * list, so its order shows who was told first, and the server's counts show what was really sent.
 */
#include <thread>

#include "engine/net/network.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/time/random.h"
#include "service_sdk/app/qel_bug.h"
#include "service_sdk/codecs/qel_serializer.h"
#include "service_sdk/sdk_test.h"

namespace service_sdk {
namespace {

using Fault = Answer::Fault;

class TransportTest : public SdkTest {
 protected:
  /// What the callbacks hear of a GET.
  std::vector<std::string> Fetch(const std::string& url, bool forceAuthen = false) {
    const auto onReply = [this](const std::string& body) { heard.push_back("ok " + body); };
    Client().StartRoutine(Client().SendRequest<std::string>({url, "GET"}, {owner, onReply},
                                                            NoteError(), forceAuthen));
    Settle();
    return TakeHeard();
  }
  std::string Url() const { return server.Origin() + "/x"; }
};

TEST_F(TransportTest, EachKindOfAnswerGivesItsStatus) {
  // The text after the status comes from `Message` when the body holds one and otherwise from the
  // status line, as the HTML page at 500 shows. A reply that breaks off, or one of 9 << 20 =
  // 9,437,184 characters, keeps its status 200 yet still goes to the error callback.
  const std::pair<Answer, testing::Matcher<std::string>> cases[]{
      {{"hello"}, "ok hello"},
      {{R"({"StatusCode":7,"Message":"No such thing"})", 404}, "404: No such thing"},
      {{"<html>", 500}, "500: HTTP/1.1 500 Internal Server Error"},
      {{"", 503}, "503: HTTP/1.1 503 Service Unavailable"},
      {{"hal", 200, Fault::CutOff}, StartsWith("200: transfer closed")},
      {{std::string(9 << 20, 'x')}, "200: The reply is too long"},
      {{"", 200, Fault::Silence}, "502: Connection Error"},
  };
  for (const auto& [answer, expected] : cases) {
    // Only the silent server has to run into the time limit, so only that case shortens it.
    Client().requestTimeOut = answer.fault == Fault::Silence ? 1 : 20;
    server.On("/x", answer);
    EXPECT_THAT(Fetch(Url()), ElementsAre(expected));
  }
  server.Stop();
  EXPECT_THAT(Fetch(Url()), ElementsAre("502: Connection Error"));
}

TEST_F(TransportTest, BytesThatAreNotHttpAreAConnectionError) {
  engine::Dice dice(5);
  for (int length = 0; length < 2000; length += 100) {
    std::string noise;
    for (int i = 0; i < length; ++i) noise += static_cast<char>(dice.Range(0, 256));
    EXPECT_THAT(Fetch(RawServer(noise).Origin()), ElementsAre("502: Connection Error"));
    // A readable status line is enough for the status to count. The noise after it gives no
    // message, so the text falls back to that line.
    EXPECT_THAT(Fetch(RawServer("HTTP/1.1 500 Oops\r\n\r\n" + noise).Origin()),
                ElementsAre("500: HTTP/1.1 500 Oops"));
  }
}

TEST_F(TransportTest, NothingIsSentWithoutANetworkHostsOrANeededLogin) {
  Client().OnApiError.AddListener(owner, [this](const std::string& url, std::int64_t,
                                                const std::string&) { heard.push_back(url); });
  EXPECT_THAT(Fetch(Url(), true), ElementsAre(Url(), "403: Not Logged"));
  engine::Network::SetOffline(true);
  // The client is still not logged in here, so the 504 shows that the network is checked before
  // the login.
  EXPECT_THAT(Fetch(Url(), true), ElementsAre(Url(), "504: Network is not available"));
  engine::Network::SetOffline(false);
  // The new client has neither hosts nor the listener, so a single entry is heard. The network is
  // back on, so this 504 comes from the missing hosts.
  StartClient({.appId = "app"});
  EXPECT_THAT(Fetch(Url()), ElementsAre("504: Network is not available"));
  EXPECT_EQ(server.Count(), 0);
}

TEST_F(TransportTest, UnauthorizedIsReportedAndThenLogsInAgain) {
  LogIn();
  server.On("/x", {"", 401});
  // The listener runs while the old login still stands; logging in again comes after it.
  Client().OnApiError.AddListener(owner, [this](auto&&...) { EXPECT_TRUE(Client().IsLoggedIn()); });
  EXPECT_THAT(Fetch(Url()), ElementsAre("401: Unauthorized"));
  ASSERT_EQ(server.Count(kLogin), 1);
  EXPECT_EQ(server.Requests(kLogin)[0].authorization, "");
  EXPECT_TRUE(Client().IsLoggedIn());
}

TEST_F(TransportTest, MaintenanceLogsOutForGood) {
  LogIn();
  Client().OnMaintain.AddListener(NoteText("maintain "));
  server.On("/x", {R"({"Message":"Back at six"})", 600});
  EXPECT_THAT(Fetch(Url()), ElementsAre("maintain Back at six", "600: Back at six"));
  server.On("/x", {"", 600});
  EXPECT_THAT(Fetch(Url()), ElementsAre("maintain ", "600: "));
  // Thirty seconds give the client time to log in again by itself, which it must not do after
  // status 600.
  Play(30);
  EXPECT_FALSE(Client().IsLoggedIn());
  EXPECT_EQ(server.Count(kLogin), 0);
}

TEST_F(TransportTest, AThrowingCallbackIsCountedAndBecomesStatus500AndAnOrphanedOneIsNotCalled) {
  const auto send = [this](const engine::Referable& to) {
    Client().StartRoutine(Client().SendRequest<std::string>(
        {Url(), "GET"}, {to, [](const std::string&) { throw std::runtime_error("boom"); }},
        NoteError(), false));
  };
  send(owner);
  // This Referable is a temporary that is gone when the statement ends, before Settle, so neither
  // the reply callback nor the error callback is heard for it.
  send(engine::Referable());
  Settle();
  EXPECT_THAT(heard, ElementsAre("500: boom"));
  EXPECT_EQ(engine::TakeFailureCount(), 1);
}

TEST_F(TransportTest, AThrowingCallbackOnAThreadIsCountedUnlessTheReplyIsAtFault) {
  LogIn();
  server.On("/x", {"hello"});
  using Throw = std::function<void(const std::string&)>;
  const std::pair<Throw, int> cases[] = {
      {[](const std::string&) { throw std::runtime_error("boom"); }, 1},
      {[](const std::string&) { throw ReplyError("unreadable"); }, 0},
  };
  for (const auto& [callback, failures] : cases) {
    bool isRefused = false;
    // Both throws lead to the refusal callback, but a ReplyError blames the reply and leaves the
    // failure count at 0.
    const Task send =
        Client().SendRequestAsync({Url(), "GET", callback}, [&] { isRefused = true; });
    std::thread(send).join();
    Settle();
    EXPECT_TRUE(isRefused);
    EXPECT_EQ(engine::TakeFailureCount(), failures);
  }
}

TEST_F(TransportTest, ARequestEndsWithItsClient) {
  server.On("/x", {"", 200, Fault::Silence});
  // The request is in flight as soon as StartRoutine returns, before a frame has run. The server
  // stays silent, so the drop to 0 comes from destroying the client.
  Client().StartRoutine(Client().SendRequest<std::string>({Url(), "GET"}, {}, NoteError(), false));
  EXPECT_EQ(engine::Http::RequestsInFlight(), 1);
  Client().Object().Destroy();
  RunFrames(2);
  EXPECT_EQ(engine::Http::RequestsInFlight(), 0);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TransportTest, OnlyATrustedCertificateForTheRightHostIsAccepted) {
  const std::string good = engine::DataFolder::PathOf("good.pem");
  const std::string misnamed = engine::DataFolder::PathOf("misnamed.pem");
  MakeCertificate(good);
  MakeCertificate(misnamed, "10.1.2.3");
  // In turn: trusted and made for the right host, no trusted file, a different certificate
  // trusted, and trusted but made for another host.
  const struct {
    std::string served, trusted;
    bool isAccepted;
  } cases[]{
      {good, good, true}, {good, "", false}, {good, misnamed, false}, {misnamed, misnamed, false}};
  for (const auto& [served, trusted, isAccepted] : cases) {
    const ScriptedServer secure(served);
    StartClient({.main = secure.Origin(), .caFile = trusted});
    EXPECT_THAT(Fetch(secure.Origin()), ElementsAre(isAccepted ? "ok 1" : "502: Connection Error"));
    EXPECT_EQ(engine::BlockingHttp().Send({.url = secure.Origin()}).status, isAccepted ? 200 : 0);
    // One request from the client and one from BlockingHttp make 2, so both go by the certificate
    // file given to StartClient. A refused connection ends before the server counts a request.
    EXPECT_EQ(secure.Count(), isAccepted ? 2 : 0);
  }
}

TEST_F(TransportTest, TheTokenFollowsARedirectOnlyOnItsOwnHost) {
  LogIn();
  const ScriptedServer other;
  server.On("/x", {.status = 302, .location = "/near"});
  server.On("/near", {.status = 307, .location = other.Origin() + "/far"});
  EXPECT_THAT(Fetch(Url()), ElementsAre("ok 1"));
  // The first hop stays on the server the token is meant for and keeps it; the second leads to
  // another server, which gets the request without it.
  EXPECT_EQ(server.Requests("/near").at(0).authorization, "Bearer tok");
  EXPECT_EQ(other.Requests().at(0).authorization, "");
}

TEST_F(TransportTest, UnsafeRequestsAreRefused) {
  const engine::BlockingHttp http;
  EXPECT_EQ(http.Send({.url = "http://192.0.2.1/"}).error, "Plain HTTP is for this machine only");
  // The host only begins like the local address and is really a longer name, so comparing just the
  // start of the text would accept it.
  EXPECT_EQ(http.Send({.url = "http://127.0.0.1.example.com/"}).error,
            "Plain HTTP is for this machine only");
  EXPECT_EQ(http.Send({.url = "file:///etc/passwd"}).error, "Not an http or https URL");
  EXPECT_EQ(http.Send({.url = Url(), .headers = {{"A", "b\r\nC: d"}}}).error, "Malformed header A");
  EXPECT_EQ(server.Count(), 0);
  server.On("/x", {.status = 302, .location = "file:///etc/passwd"});
  EXPECT_NE(http.Send({.url = Url()}).result, engine::HttpResult::Success);
}

// Hosts that no request may go to are refused with the settings, naming the key, and not at the
// first request.
TEST(BackendSettingsTest, RefuseAHostThatNoRequestMayGoTo) {
  const std::pair<std::string, std::string> cases[]{
      {"", ""},
      {"https://example.com", ""},
      {"https://example.com:8443/", ""},
      {"http://127.0.0.1:8080", ""},
      {"http://localhost:5000", ""},
      {"http://[::1]:80", ""},
      {"http://example.com", "JSON at /sso: Plain HTTP is for this machine only"},
      {"ftp://example.com", "JSON at /sso: Not an http or https URL"},
      {"not a url at all", "JSON at /sso: Not an http or https URL"},
      {"https://", "JSON at /sso: Not an http or https URL"},
  };
  for (const auto& [host, error] : cases) {
    const std::string json = fmt::format(R"({{"sso": "{}"}})", host);
    std::string refusal;
    try {
      // An accepted host must come back unchanged, and it leaves `refusal` empty to match the
      // empty error in its row.
      EXPECT_EQ(engine::FromJson<BackendSettings>(json).sso, host);
    } catch (const engine::JsonError& failure) {
      refusal = failure.what();
    }
    EXPECT_EQ(refusal, error) << host;
  }
  for (const char* key : {"config", "main", "sso", "game", "ads", "development"}) {
    const std::string json = fmt::format(R"({{"{}": "http://192.0.2.1"}})", key);
    EXPECT_THROW(engine::FromJson<BackendSettings>(json), engine::JsonError) << key;
  }
}

TEST_F(TransportTest, ABugReportIsAFormWithRulesOfItsOwn) {
  LogIn();
  const std::string file = engine::DataFolder::PathOf("save.dat");
  // The s suffix keeps the zero byte and what follows it; a plain literal would end at "a".
  engine::Files::Replace(file, "a\0b"s);
  const auto report = [&] {
    QelBug::Log("Ann", "It fell", {file}, Note("sent"), Note("failed"));
    Settle();
    return TakeHeard();
  };
  EXPECT_THAT(report(), ElementsAre("sent"));
  const Received sent = server.Requests().at(0);
  EXPECT_EQ(sent.method + sent.target + sent.authorization, "POST/game/api/bugs/logBearer tok");
  EXPECT_THAT(sent.contentType, StartsWith("multipart/form-data; boundary="));
  EXPECT_THAT(sent.parts, testing::UnorderedElementsAre("name;;Ann", "bugContent;;It fell",
                                                        "files;save.dat;a\0b"s));
  EXPECT_THROW(QelBug::Log("", "", {file + "x"}, {}, {}), std::system_error);

  server.On("/bugs", {"", 401});
  EXPECT_THAT(report(), ElementsAre("failed"));
  EXPECT_EQ(server.Count(kLogin), 1);
  // Status 600 fails the report but leaves the login standing, unlike after an ordinary request.
  server.On("/bugs", {"", 600});
  EXPECT_THAT(report(), ElementsAre("failed"));
  EXPECT_TRUE(Client().IsLoggedIn());
  server.Stop();
  Client().OnApiError.AddListener(owner, [this](auto&&, std::int64_t status, auto&&) {
    heard.push_back(std::to_string(status));
  });
  // With the server stopped the listener hears status 0, where an ordinary request gives 502, and
  // it hears it before the failure callback runs.
  EXPECT_THAT(report(), ElementsAre("0", "failed"));
}

}  // namespace
}  // namespace service_sdk
