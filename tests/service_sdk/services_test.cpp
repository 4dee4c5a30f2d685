/*
 * Checks each service call in both directions: the exact request it puts on the wire, and what its
 * callbacks get for good, empty, unreadable and refused replies. Most tests go through Expect,
 * which scripts one reply, makes the call, settles and compares. The client is logged in
 * beforehand, so requests carry the login's token. The remaining tests cover behaviour over time:
 * writes kept while offline, the score throttle and calls without a client.
 */
#include "engine/net/network.h"
#include "service_sdk/ads/qel_ads.h"
#include "service_sdk/app/qel_app.h"
#include "service_sdk/app/qel_time.h"
#include "service_sdk/app/validator_gift_code.h"
#include "service_sdk/mail/qel_mail_box.h"
#include "service_sdk/ranking/leaderboards.h"
#include "service_sdk/ranking/ranking_events.h"
#include "service_sdk/sdk_test.h"
#include "service_sdk/users/qel_sendy.h"
#include "service_sdk/users/qel_user.h"

namespace service_sdk {
namespace {

// Stands in for a callback that never came, so that silence can be expected like any other
// outcome.
constexpr const char* kNothing = "(nothing)";
// What the error callback notes when the server answers with success but the body means no: status
// 200 and an empty message.
constexpr const char* kDeclined = "200: ";

// Table-driven: a test lists replies with the one note each must lead to. The note is a matcher,
// so a case can ask for a prefix where the rest is a parser's message.
class ServicesTest : public SdkTest {
 protected:
  struct Case {
    Answer reply;
    testing::Matcher<std::string> heard;
  };

  void SetUp() override {
    SdkTest::SetUp();
    LogIn();
  }

  /// `call` must send `request`, given as "METHOD target body", and each reply must be heard as
  /// told.
  void Expect(const std::function<void()>& call, const std::string& request,
              const std::vector<Case>& cases = {{{"1"}, kNothing}}) {
    for (const auto& [reply, expected] : cases) {
      SCOPED_TRACE(request + " <- " + reply.body);
      // Forgetting first makes the count below cover this call alone. The script with the empty
      // part fits every target and is the newest, so it wins, and it stays in force after Expect
      // returns.
      server.Forget();
      server.On("", reply);
      call();
      Settle();
      // Exactly one request: a repeated or additional one fails as well. The ASSERT leaves Expect
      // and skips the remaining cases, but not the test.
      ASSERT_EQ(server.Count(), 1);
      const Received sent = server.Requests()[0];
      // Trim removes the space that is left at the end when there is no body.
      EXPECT_EQ(Trim(sent.method + " " + sent.target + " " + sent.body), request);
      EXPECT_EQ(sent.authorization, Client().IsLoggedIn() ? "Bearer tok" : "");
      EXPECT_EQ(sent.contentType, "application/json");
      if (heard.empty()) heard.push_back(kNothing);
      // One element is required, so a call that runs both its success and its error callback
      // fails. Taking the notes also empties the list for the next case.
      EXPECT_THAT(TakeHeard(), ElementsAre(expected));
    }
  }

  static inline const Answer kRefusal{R"({"Message":"no"})", 409};
  // For calls that compare the body with 1 as text: a space in front already makes it a no.
  const std::vector<Case> exactVerdict{
      {{"1"}, "done"}, {{" 1"}, kDeclined}, {{"true"}, kDeclined}, {kRefusal, "409: no"}};
  // For calls that read the body as a number: white space around the 1 is allowed, while 0 and an
  // empty body are a no.
  const std::vector<Case> numberVerdict{
      {{" 1\n"}, "done"}, {{"0"}, kDeclined}, {{""}, kDeclined}, {kRefusal, "409: no"}};
};

TEST_F(ServicesTest, AppServices) {
  // Slashes, question mark and hash are escaped, so the code stays one path segment and cannot
  // change the route or start a query.
  Expect([&] { ValidatorGiftCode::RedeemGiftCode("a/../b?c#", NoteText("gift "), NoteText()); },
         "GET /main/api/giftcode/sdk/check/a%2F..%2Fb%3Fc%23",
         {{{R"({"code":0,"result":{"gift":"gem"}})"}, "gift gem"},
          {{R"({"code":1})"}, "This giftcode out of quota"},
          {{""}, "Server error!"},
          {{"[]"}, "Server error!"},
          {kRefusal, "no"}});
  // Refused before anything is sent, so the note is there without settling.
  ValidatorGiftCode::RedeemGiftCode("  ", {}, NoteText());
  EXPECT_THAT(TakeHeard(), ElementsAre("giftCode is blank!!"));

  const auto askTime = [&] {
    QelTime::GetUTCTime(
        {owner,
         [&](engine::DateTime time) { heard.push_back(std::to_string(time.ToCalendar().year)); }},
        NoteText());
  };
  // Answered at once and without a request, from the time that came with the login, 2026-01-01.
  askTime();
  EXPECT_THAT(TakeHeard(), ElementsAre("2026"));

  // A client that has not logged in has no such time and must ask the server. Expect then wants an
  // empty Authorization header.
  StartClient(Settings());
  // The reply counts ticks of 100 ns from year 1; this one is the start of 2000. A reply that is
  // no number reaches neither callback.
  Expect(askTime, "GET /main/api/time/utctime",
         {{{"630822816000000000"}, "2000"}, {{"soon"}, kNothing}, {kRefusal, "no"}});
  const std::string update = R"({"forceUpdate":1,"version":"2","message":"m","link":"l"})";
  // An empty body means that there is no update and is not an error. Broken JSON goes to the error
  // callback with the status 200 that the server sent.
  Expect([&] { QelApp::GetUpdate("es", NoteJson<const UpdateInfo&>(), Note("none"), NoteError()); },
         R"(POST /main/api/app/getUpdate {"appId":"app","os":1,"version":"1.0","lang":"es",)"
         R"("sdkVersion":"1.2.0.0"})",
         {{{update}, update},
          {{""}, "none"},
          {{"{"}, StartsWith("200: JSON")},
          {kRefusal, "409: no"}});
}

TEST_F(ServicesTest, Users) {
  using enum PropertyPreset;
  // The name is dropped for its bar, and of the two languages the later one is sent.
  Expect(
      [] {
        QelUser::SetUserProperties({Property(name, "a|b"), Property(lang, "de"),
                                    Property(lang, "en"), Property(receiveData, true)});
      },
      R"(POST /main/api/user/set {"lang":"en","receiveData":true})");
  EXPECT_TRUE(WasLogged("Invalid character in a|b"));
  // Custom data may contain a bar; only the entry with the empty key is left out.
  Expect([] { QelUser::SetCustomData({{"name", "a|b"}, {"", 1}, {"stars", std::vector{1, 2}}}); },
         R"(POST /main/api/user/set/custom/data {"name":"a|b","stars":[1,2]})");
  Expect([&] { QelUser::GetProperties({name, fcmToken}, NoteText(), NoteError()); },
         "GET /main/api/user/properties?fields=name,fcmToken", {{{"{}"}, "{}"}});
  // Each text field has a different value, so two fields exchanged in reading or writing would
  // show.
  const std::string profile =
      R"({"id":"1","name":"2","avatar":"3","facebookId":"4","email":"5","lang":"6",)"
      R"("userType":"7","fcmToken":"8","scene":"9","deviceName":"10","qelid":"11",)"
      R"("data":{"a":[1,{"b":2}],"c":null}})";
  Expect([&] { QelUser::GetProperties(NoteJson<const UserProperties&>(), NoteError()); },
         "GET /main/api/user/properties?fields=",
         {{{profile}, profile}, {{""}, "200: Not Found Data"}, {{"7"}, StartsWith("200: JSON")}});
  // The comma between keys stays plain, while a comma inside a key becomes %2C; otherwise b,c&d
  // would arrive as two keys and a new parameter.
  Expect([&] { QelUser::GetCustomData({"a", "b,c&d"}, NoteText(), NoteError()); },
         "GET /main/api/user/get/custom/data?keys=a,b%2Cc%26d", {{{"{}"}, "{}"}});

  Expect([&] { QelUser::GetInviteCode(NoteText()); }, "GET /game/api/user/inviteCode",
         {{{"ab12"}, "AB12"}});
  // The code is put in upper case and the pair is then escaped as a whole, so the equals sign
  // becomes %3d and the space a plus.
  Expect([&] { QelUser::GetInviteReferrerCode(NoteText()); }, "GET /game/api/user/inviteCode",
         {{{"ab 12"}, "inviteCode%3dAB+12"}});
  // 3000000000 is above the largest int, 2147483647, and is dropped rather than cut down to a
  // wrong count.
  Expect([&] { QelUser::GetInviteCount(NoteJson<int>()); }, "GET /game/api/user/inviteCount",
         {{{"3"}, "3"}, {{"3000000000"}, kNothing}});
  Expect([&] { QelUser::GetInviteLink(NoteText()); }, "GET /game/api/user/inviteLink",
         {{{"link"}, "link"}});
  const auto sendTwoLinks = [] {
    QelUser::SendDeepLink("farm://open/gift?from=ann&x=1#top");
    QelUser::SendDeepLink("farm://open?second");
  };
  // Two links but one request, that of the first. Its query goes out without the fragment, and its
  // & is escaped so that x=1 stays part of the referrer.
  Expect(sendTwoLinks, "GET /main/api/user/log/referrer?referrer=from=ann%26x=1");
  // The value was escaped twice: %253d becomes %3d and then the equals sign.
  EXPECT_EQ(QelUser::GetReferrer("https://x.org/?a=1&referrer=inviteCode%253dAB"), "inviteCode=AB");
  EXPECT_EQ(QelUser::GetReferrer("no link"), "");
}

TEST_F(ServicesTest, TheLatestWaitingWriteOfEachKindIsSent) {
  engine::Network::SetOffline(true);
  // Replaced by the next call while both wait, so the scene is never sent. Custom data waits
  // separately and replaces neither.
  QelUser::SetUserProperties(JsonMap{{"scene", "World"}});
  QelUser::SetUserProperties(JsonMap{{"lang", "en"}});
  QelUser::SetCustomData({{"a", 1}});
  Play(1);
  engine::Network::SetOffline(false);
  // RunFrames does not wait for replies as Play does, which leaves the first writes in flight.
  RunFrames();
  // The first write is on its way when the network goes again.
  engine::Network::SetOffline(true);
  // This write waits while the earlier one finishes, and must not be discarded along with it.
  QelUser::SetUserProperties(JsonMap{{"lang", "es"}});
  Play(1);
  engine::Network::SetOffline(false);
  Settle();
  // Targets are matched by substring, so the custom data request shows up here too. The order
  // between the two kinds is left open.
  EXPECT_THAT(server.Bodies("/api/user/set"),
              testing::UnorderedElementsAre(R"({"lang":"en"})", R"({"lang":"es"})", R"({"a":1})"));
  EXPECT_THAT(server.Bodies("/custom/data"), ElementsAre(R"({"a":1})"));
}

TEST_F(ServicesTest, Newsletter) {
  const std::string email = "a+b@x.org";
  // The plus and @ of the address stay plain in the path, while the name in the query is escaped
  // in full.
  Expect([&] { QelSendy::Subscribe(email, "Ann & Bo", {{{"age", "9"}}}, Note(), NoteError()); },
         R"(POST /main/api/sendy/subscribe/a+b@x.org?name=Ann%20%26%20Bo {"age":"9"})",
         exactVerdict);
  // A bare .. segment would mean the parent folder in a URL, so the dots are escaped. The empty
  // name and the missing fields leave neither a query nor a body.
  Expect([&] { QelSendy::Subscribe("..", "", std::nullopt, {}, {}); },
         "POST /main/api/sendy/subscribe/%2E%2E");
  Expect([&] { QelSendy::UnSubscribe(email, Note(), NoteError()); },
         "GET /main/api/sendy/unsubscribe/a+b@x.org", exactVerdict);
  Expect([&] { QelSendy::Delete(email, Note(), NoteError()); },
         "GET /main/api/sendy/subscribers/delete/a+b@x.org", exactVerdict);
  // The server answers 200, but a body that is no number is reported with status 500, which the
  // client supplies itself.
  Expect(
      [&] {
        QelSendy::CheckSubscribeStatus(email, NoteJson<SendySubscribedStatus>(), NoteError());
      },
      "GET /main/api/sendy/subscribers/status/a+b@x.org",
      {{{"5"}, "5"}, {{"yes"}, StartsWith("500: ")}});
}

TEST_F(ServicesTest, Mail) {
  using Box = QelMailBox;
  // An empty body counts as no mail and is heard as 0, not as an error.
  Expect([&] { Box::GetMailCount(NoteJson<std::int64_t>(), NoteError()); },
         "GET /game/api/mail/count/all", {{{"7"}, "7"}, {{""}, "0"}});
  const std::string numbers = R"({"Normal":1,"Reward":2,"OpenLink":3,"Input":4,"Total":10})";
  // An unreadable body still goes to the success callback, as an empty optional that is written as
  // null.
  Expect(
      [&] {
        Box::GetMailNumber(NoteJson<const std::optional<Box::MailNumnberInfo>&>(), NoteError());
      },
      "GET /game/api/mail/mailnumber", {{{numbers}, numbers}, {{"?"}, "null"}});
  // The creation time is above 2^53, so its last digit would be lost if it passed through a
  // double.
  const std::string mails =
      R"([{"id":"m","title":"t","body":"b","type":2,"reward":"r","rewardType":"y","link":"l",)"
      R"("createdAt":639028224000000001,"expiredAt":2,"read":true,"used":true,"metaData":"d"}])";
  // An empty body is an empty list, while JSON of the wrong shape is null; a caller can tell the
  // two apart.
  Expect([&] { Box::GetMails(NoteJson<const std::optional<Box::Mails>&>(), "vi", NoteError()); },
         "GET /game/api/mail/all?lang=vi", {{{mails}, mails}, {{""}, "[]"}, {{"{}"}, "null"}});
  Expect([&] { Box::ReadMail("m 1", Note(), NoteError()); }, "GET /game/api/mail/read/m%201",
         numberVerdict);
  Expect([&] { Box::UseMail("m/1", Note(), NoteError()); }, "GET /game/api/mail/use/m%2F1",
         numberVerdict);
  // In a query a plus can be read as a space, so unlike in the newsletter's paths it is escaped
  // here.
  Expect([&] { Box::SubmitInput("m?", "a+b@x.org", Note(), NoteError()); },
         "GET /game/api/mail/processInput/m%3F?inputValue=a%2Bb@x.org", numberVerdict);
  Expect([&] { Box::ActivatedTriggerPoint("level7", Note(), NoteError()); },
         "GET /game/api/mail/activated/level7", numberVerdict);
  // The second id contains quotes and a comma. JSON escaping keeps it one id, so that mail 2 is
  // not deleted by accident.
  Expect([&] { Box::DeleteMails({"a1", "b\",\"2"}, Note(), NoteError()); },
         R"(POST /game/api/mail/delete ["a1","b\",\"2"])", numberVerdict);
}

TEST_F(ServicesTest, RankingEvents) {
  using Progress = QelEventProgress;
  using Timeline = QelEventTimeline;
  // The raw reply and the built record share these fields and differ only in the rewards: topRange
  // 4|x becomes fromTop 4 and toTop 0, as the x is no number.
  const std::string terms =
      R"("eventType":1,"endTime":2,"endClaimTime":3,"milestones":"m","rewards":)";
  const std::string raw = terms + R"([{"topRange":"4|x","reward":"r"}]})";
  const std::string built = terms + R"([{"fromTop":4,"toTop":0,"reward":"r"}]})";
  const std::string bound = R"({"id":"e","scoreType":"s","triggerPoint":"p",)";
  Expect(
      [&] {
        Progress::GetEventData("level 7", NoteJson<const Progress::EventData&>(), NoteError());
      },
      "GET /game/api/sdk/ranking/events?rankingType=2&triggerPoint=level%207",
      {{{bound + raw}, bound + built},
       {{""}, kNothing},
       {{R"({"rewards":[{"topRange":"4"}]})"}, StartsWith("500: ")}});
  const std::string open = R"([{"id":"e","scoreType":"s",)";
  Expect(
      [&] {
        Timeline::GetActiveEventsData(20.5, NoteJson<const std::vector<Timeline::EventData>&>(),
                                      NoteError());
      },
      "GET /game/api/sdk/ranking/events?rankingType=1&ratingPoint=20.5",
      {{{open + raw + "]"}, open + built + "]"}, {{"[]"}, "[]"}, {{"null"}, StartsWith("500: ")}});

  // A row is id, name, avatar and score. The score abc counts as 0, and a fifth field, empty here,
  // marks the player's own row. A row of three fields makes the whole reply an error.
  const std::vector<Case> rows{
      {{R"(["u|A|p|120","v|B||abc|"])"},
       R"([{"userId":"u","userName":"A","avatar":"p","score":120,"isSelf":false},)"
       R"({"userId":"v","userName":"B","avatar":"","score":0,"isSelf":true}])"},
      {{R"(["u|A|p|1","u|A|p"])"}, StartsWith("500: ")}};
  const auto noteRows = NoteJson<const std::vector<UserData>&>();
  // A negative score is passed on as it is. The score travels in the query although the method is
  // POST, and the two kinds of event order their parameters differently.
  Expect([&] { Progress::UpdateScoreAndGetLeaderBoard("e/", -3, noteRows, NoteError()); },
         "POST /game/api/sdk/ranking/leaderboard/e%2F?rankingType=2&score=-3", rows);
  Expect([&] { Timeline::UpdateScoreAndGetLeaderBoard("e", 250, noteRows, NoteError()); },
         "POST /game/api/sdk/ranking/leaderboard/e?score=250&rankingType=1", rows);
  Expect([&] { Progress::ClaimReward("e?", Note(), NoteError()); },
         "GET /game/api/sdk/ranking/claim/e%3F?rankingType=2", exactVerdict);
  Expect([&] { Timeline::ClaimReward("e", Note(), NoteError()); },
         "GET /game/api/sdk/ranking/claim/e?rankingType=1", exactVerdict);

  const std::string outcome = R"([{"id":"e","top":2,"reward":"r","milestones":"m",)";
  // The bar-separated rows arrive as topPlayerRawDatas and are handed on, taken apart, as
  // topPlayerDatas.
  const std::vector<Case> finished{{{outcome + R"("topPlayerRawDatas":["u|A|p|1"]}])"},
                                    StartsWith(outcome + R"("topPlayerDatas":[{"userId":"u")")}};
  const auto noteFinished = NoteJson<const std::vector<Progress::EventFinishedData>&>();
  Expect([&] { Progress::GetFinishEvents(noteFinished, NoteError()); },
         "GET /game/api/sdk/ranking/finishes?rankingType=2", finished);
  Expect([&] { Timeline::GetFinishEvents(noteFinished, NoteError()); },
         "GET /game/api/sdk/ranking/finishes?rankingType=1", finished);
}

// Score 1 comes too early and score 3 comes right after score 2, which the other kind of event has
// just sent; neither reaches the server. Score 4 follows 21 seconds later and goes through. With
// one throttle for each kind, score 3 would have been sent too.
TEST_F(ServicesTest, BothKindsOfEventShareOneThrottle) {
  Play(10);
  QelEventProgress::UpdateScore("e", 1);
  Play(15);
  QelEventProgress::UpdateScore("e", 2);
  QelEventTimeline::UpdateScore("e", 3);
  Play(21);
  QelEventTimeline::UpdateScore("e", 4);
  Settle();
  EXPECT_THAT(server.Bodies("/game/api/sdk/ranking/updatescore?rankingType=2"),
              ElementsAre(R"({"eventId":"e","score":2})"));
  EXPECT_THAT(server.Bodies("/game/api/sdk/ranking/updatescore?rankingType=1"),
              ElementsAre(R"({"eventId":"e","score":4})"));
}

TEST_F(ServicesTest, Leaderboards) {
  using Season = QelLeaderboadSeason;
  const std::string standing =
      R"({"username":"A","avatar":"p","score":5,"rank":6,"limit":7,"leaderboard":)";
  // Rows here begin with the country's code and name. The seventh field marks the player's own row
  // when it is 0; with 1, or without the field, the row is someone else's. Five fields are too few
  // and fail the whole reply.
  const std::vector<Case> boards{
      {{standing + R"(["ES|Spain|u|A|p|5000000000|0"]})"},
       standing + R"([{"countryCode":"ES","country":"Spain","userId":"u","userName":"A",)"
                  R"("avatar":"p","score":5000000000,"isSelf":true}]})"},
      {{standing + R"(["|||||1|1","|||||1"]})"},
       testing::AllOf(StartsWith(standing), testing::Not(HasSubstr("true")))},
      {{standing + R"(["||||1"]})"}, StartsWith("500: ")},
      {{""}, StartsWith("500: ")}};
  const auto noteBoard = NoteJson<const LeaderboardInfo&>();
  Expect([&] { QelLeaderboard::GetLeaderBoardGlobal(noteBoard, NoteError()); },
         "GET /game/api/leaderboard/global", boards);
  Expect([&] { QelLeaderboard::GetLeaderBoardInCountry(noteBoard, NoteError()); },
         "GET /game/api/leaderboard/country", boards);
  // Five thousand million does not fit in 32 bits, so this also checks the width of the score on
  // its way out.
  Expect([&] { QelLeaderboard::UpdateScore(5'000'000'000, Note(), NoteError()); },
         R"(POST /game/api/leaderboard/update {"score":5000000000})", exactVerdict);

  Expect([&] { Season::GetLeaderBoard("e&", noteBoard, NoteError()); },
         "GET /game/api/leaderboardseason/leaderboard?eventId=e%26", boards);
  // Seasons name their event in the body, which the global board's update does not have.
  Expect([&] { Season::UpdateScore("e", 9, Note(), NoteError()); },
         R"(POST /game/api/leaderboardseason/update {"eventId":"e","score":9})", exactVerdict);
  Expect([&] { Season::ClaimReward("e#", Note(), NoteError()); },
         "GET /game/api/leaderboardseason/claim/e%23", exactVerdict);
  const std::string seasons =
      R"([{"id":"e","scoreType":"s","eventType":1,"endTime":2,"endClaimTime":3,"rewards":[]}])";
  Expect(
      [&] {
        Season::GetActiveEventsData(NoteJson<const std::vector<Season::EventData>&>(), NoteError());
      },
      "GET /game/api/leaderboardseason/events", {{{seasons}, seasons}});
  const std::string outcome = R"([{"id":"e","rank":2,"reward":"r",)";
  Expect(
      [&] {
        Season::GetFinishEvents(NoteJson<const std::vector<Season::EventFinishedData>&>(),
                                NoteError());
      },
      "GET /game/api/leaderboardseason/finishes",
      {{{outcome + R"("topPlayerRawDatas":["ES|||||1"]}])"},
        StartsWith(outcome + R"("topPlayerDatas":[{"countryCode":"ES")")}});
}

TEST_F(ServicesTest, Adverts) {
  // Both values differ from the defaults below, so a config that was never read cannot pass for
  // one that was.
  const std::string config = R"({"fileLimitCount":5,"enableFirstRequestAds":false})";
  const std::string defaults = R"({"fileLimitCount":60,"enableFirstRequestAds":true})";
  // There is no error callback: an empty or refused reply yields the defaults.
  Expect([&] { QelAds::GetConfig(NoteJson<const QelAds::AdsConfig&>()); },
         "GET /ads/api/ads/config", {{{config}, config}, {{""}, defaults}, {kRefusal, defaults}});
  const std::string campaign =
      R"({"id":"c","ads":[{"type":6,"url":"u","name":"n","installLink":"i"}],"pknId":"p"})";
  const auto noteCampaign = NoteJson<const std::optional<Campaign>&>();
  Expect([&] { QelAds::RequestAdsCampaign(noteCampaign, NoteError()); }, "GET /ads/api/ads/request",
         {{{campaign}, campaign}});
  Expect([&] { QelAds::LoadAds(QelAdsType::Square, noteCampaign, NoteError()); },
         "GET /ads/api/ads/load?type=3", {{{campaign}, campaign}, {kRefusal, "409: no"}});
  // The reply 0 still counts as done; unlike the claims, this call does not treat the body as a
  // verdict.
  Expect(
      [&] {
        QelAds::ActionAds(ActionAdsData::AdsActionType::Click, QelAdsType::Icon, "c", Note());
      },
      R"(POST /ads/api/ads/interact {"campId":"c","act":2,"type":1})", {{{"0"}, "done"}});
  // The reply 0 is passed on, while an unreadable or refused one falls back to source 1.
  Expect([&] { QelAds::GetAdSource(QelAdsType::VideoAdLandscape, NoteJson<AdSourceType>()); },
         "GET /ads/api/ads/getAdSource?type=7", {{{"0"}, "0"}, {{"x"}, "1"}, {kRefusal, "1"}});
}

// Calls made before a client exists must be harmless: no request and no callback, not even an
// error. The empty gift code shows that this comes before the check for a blank code, which would
// have left a note.
TEST_F(ServicesTest, WithoutAClientNothingIsCalled) {
  Restart();
  ValidatorGiftCode::RedeemGiftCode("", NoteText(), NoteText());
  QelApp::GetUpdate("en", {}, Note(), NoteError());
  QelTime::GetUTCTime({}, NoteText());
  QelUser::SetCustomData({{"a", 1}});
  QelUser::GetInviteReferrerCode(NoteText());
  QelMailBox::DeleteMails({"a"}, Note(), NoteError());
  QelEventProgress::UpdateScore("e", 1);
  QelAds::GetAdSource(QelAdsType::Icon, NoteJson<AdSourceType>());
  Settle();
  EXPECT_THAT(heard, IsEmpty());
  // LogIn in SetUp made the server forget its requests, so 0 covers the calls above.
  EXPECT_EQ(server.Count(), 0);
}

}  // namespace
}  // namespace service_sdk
