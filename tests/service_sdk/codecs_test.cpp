/*
 * Pins the client's data formats and helpers to literal bytes and strings: MessagePack, JSON, URL
 * parts, clock texts, hashes and nonces. The MessagePack tests compare whole byte strings, so a
 * change in entry order or number width shows at once.
 */
#include "engine/device/device.h"
#include "service_sdk/codecs/json_helper.h"
#include "service_sdk/sdk_test.h"
#include "service_sdk/transport/uri_extension.h"
#include "service_sdk/utilities/keyhash.h"
#include "service_sdk/utilities/utils.h"

namespace service_sdk {
namespace {

using engine::FromMessagePack;
using engine::ToMessagePack;

using CodecsTest = engine::EngineTest;
using UtilsTest = engine::EngineTest;

TEST_F(CodecsTest, NumbersTakeTheirShortestFormAndAreReadInAny) {
  const std::vector<std::int64_t> numbers{127, 128, 65536, -32, -33, -129, 1LL << 32};
  // 0x97 opens an array of seven. 127 and -32 fit in one byte, 128 needs 0xcc and one more, -33
  // needs 0xd0 and one, -129 needs 0xd1 and two. The s suffix keeps the zero bytes, at which a
  // plain literal would end.
  const std::string bytes =
      "\x97\x7f\xcc\x80\xce\0\x01\0\0\xe0\xd0\xdf\xd1\xff\x7f\xcf\0\0\0\x01\0\0\0\0"s;
  EXPECT_EQ(ToMessagePack(numbers), bytes);
  EXPECT_EQ(FromMessagePack<std::vector<std::int64_t>>(bytes), numbers);
  EXPECT_EQ(FromMessagePack<int>("\xd3\0\0\0\0\0\0\0\x05"s), 5);
  EXPECT_EQ(ToMessagePack(EventBatch()), "\x90");
  // The version stands in its own literal because a hex escape followed directly by the digit 1
  // would swallow it.
  EXPECT_EQ(ToMessagePack(LoginInfo()),
            "\x9d\xa0\xa0\xa0\0\xa0\xa7"
            "1.2.0.0"
            "\xa0\xa0\xa0\xa0\xa0\0\0"s);
}

TEST_F(CodecsTest, MalformedMessagePackThrows) {
  // In order: no input, the reserved byte 0xc1, three entries promised but one given, a number
  // where the token belongs, a string instead of an array, 0x80000000 as fourth entry, two lengths
  // of 4294967295 with nothing behind them, and 100000 nested arrays.
  const std::string cases[]{"",
                            "\xc1",
                            "\x93\xa3tok",
                            "\x91\x05",
                            "\xa1x",
                            "\x94\xa1t\0\xa0\xce\x80\0\0\0"s,
                            "\xdd\xff\xff\xff\xff",
                            "\x91\xdb\xff\xff\xff\xff",
                            std::string(100'000, '\x91')};
  for (const std::string& bytes : cases) {
    EXPECT_THROW(FromMessagePack<LoginResponse>(bytes), engine::MessagePackError)
        << testing::PrintToString(bytes.substr(0, 20));
  }
}

TEST_F(CodecsTest, MailHasAMessagePackFormOfSevenEntries) {
  const std::string bytes = "\x91\x97\xa1i\xa1t\xa1m\x04\xa1r\xa1l\0"s;
  const auto mails = FromMessagePack<std::vector<MailBoxItem>>(bytes).value();
  EXPECT_EQ(mails.at(0).type, MailContentType::Input);
  EXPECT_EQ(mails[0].title + mails[0].body + mails[0].reward + mails[0].link, "tmrl");
  // The seventh entry is 0 ticks, which is the first day of year 1.
  EXPECT_EQ(mails[0].GetCreatedAtTime(), engine::DateTime::Of(1, 1, 1));
  EXPECT_EQ(ToMessagePack(mails), bytes);
  EXPECT_EQ(JsonHelper::ArrayToJsonString<int>({1, 2}), R"({"Items":[1,2]})");
}

TEST_F(CodecsTest, LinksAreTakenApart) {
  // The plus becomes a space and %21 an exclamation mark, broken escapes stay as they are, and f
  // is the fragment, not a parameter.
  const engine::Url link = engine::Url::Parse("https://x.org:8443/a/b?k=1+2%21&bad=%z%#f");
  EXPECT_EQ(UriExtension::GetBaseUrl(link), "https://x.org/a/b");
  EXPECT_EQ(UriExtension::GetQueryParamValue(link, "k"), "1 2!");
  EXPECT_EQ(UriExtension::GetQueryParamValue(link, "bad"), "%z%");
  EXPECT_EQ(UriExtension::GetQueryParamValue(link, "f"), std::nullopt);
}

TEST_F(UtilsTest, Times) {
  // FormatTime takes minutes (125 is 2 h 5 min), FormatTimeSecond takes seconds; both drop the
  // hours when there are none.
  EXPECT_EQ(Utils::FormatTime(125), "2:05:00");
  EXPECT_EQ(Utils::FormatTime(-5), "-05:00");
  EXPECT_EQ(Utils::FormatTimeSecond(3725), "1:02:05");
  EXPECT_EQ(Utils::FormatTimeSecond(3599), "59:59");
  EXPECT_EQ(
      std::tuple(Utils::GetHours(7325.9f), Utils::GetMinutes(7325.9f), Utils::GetSeconds(7325.9f)),
      std::tuple(2, 2, 5));
  // The result is one day of seconds, so the count starts at 2000-01-01, not at 1970.
  EXPECT_EQ(Utils::ConvertToUnixTime(engine::DateTime::Of(2000, 1, 2)), 86400);
}

TEST_F(UtilsTest, Nonces) {
  EXPECT_EQ(Utils::GenerateSHA256NonceFromRawNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_THAT(Utils::GenerateRandomString(500), testing::MatchesRegex("[0-9A-VX-Za-z._-]{500}"));
  EXPECT_NE(Utils::GenerateRandomString(32), Utils::GenerateRandomString(32));
  EXPECT_THROW(Utils::GenerateRandomString(0), std::invalid_argument);
  // The key repeats over the text: a with space gives A, b with 1 gives c, c with space gives C.
  EXPECT_EQ(Utils::XOROperator(u"abc", u" \x01"), u"AcC");
}

TEST_F(UtilsTest, TheKeyhashIsAndroidsAlone) {
  struct Signed : utilities::ISigningCertificateSource {
    std::optional<std::string> FirstSignature() override { return "abc"; }
  };
  utilities::Utils::SetSigningCertificateSource(std::make_unique<Signed>());
  EXPECT_EQ(utilities::Utils::GetKeyhash(), "");
  engine::Device::Info().platform = engine::Platform::Android;
  EXPECT_EQ(utilities::Utils::GetKeyhash(), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace service_sdk
