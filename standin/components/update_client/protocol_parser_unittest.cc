// The update-check response: what is read and what refuses the response.

#include "components/update_client/protocol_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace update_client {
namespace {

// The letters a to h, four times each: 32 characters within the range an id may use.
constexpr char kId[] = "aaaabbbbccccddddeeeeffffgggghhhh";
// The sixteen lower-case hex digits four times over, which makes the 64 a digest needs.
constexpr char kSha[] =
    "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Wraps `members` in a response with one app that has a valid id. The text is pasted in as raw
// JSON, so a test can give a member a wrong type or leave out the status.
std::string App(const std::string& members) {
  return std::string("{\"apps\": [{\"id\": \"") + kId + "\", " + members +
         "}]}";
}

// `replace_member` starts with a comma and repeats a key already written. The JSON reader keeps
// the last of two equal keys, so `, "size": 0` takes the place of the 10 and the other members
// stay valid.
std::string OkApp(const std::string& replace_member = "") {
  std::string version = "\"version\": \"1.2\"";
  std::string url = "\"url\": \"http://127.0.0.1/p\"";
  std::string sha = std::string("\"sha256\": \"") + kSha + "\"";
  std::string size = "\"size\": 10";
  return App("\"status\": \"ok\", " + version + ", " + url + ", " + sha +
             ", " + size + replace_member);
}

TEST(ProtocolParserTest, ReadsTheResponse) {
  // The unknown member "extra" is there to show that it does not refuse the response.
  auto results = ParseUpdateCheckResponse(
      std::string("{\"daystart\": {\"elapsed_seconds\": 5, \"elapsed_days\": "
                  "6}, \"extra\": [1], \"apps\": [") +
      "{\"id\": \"" + kId + "\", \"status\": \"noupdate\"}]}");
  ASSERT_TRUE(results.has_value()) << results.error();
  EXPECT_EQ(results->daystart_elapsed_seconds, 5);
  EXPECT_EQ(results->daystart_elapsed_days, 6);
  ASSERT_EQ(results->list.size(), 1u);
  EXPECT_EQ(results->list[0].status, "noupdate");

  // This response has no daystart, hence the -1 below.
  results = ParseUpdateCheckResponse(OkApp());
  ASSERT_TRUE(results.has_value()) << results.error();
  EXPECT_EQ(results->daystart_elapsed_seconds, -1);
  EXPECT_EQ(results->list[0].manifest_version, "1.2");
  EXPECT_EQ(results->list[0].crx_url.spec(), "http://127.0.0.1/p");
  EXPECT_EQ(results->list[0].hash_sha256, kSha);
  EXPECT_EQ(results->list[0].size, 10);

  // A server's own error status passes through for the client to report.
  results = ParseUpdateCheckResponse(App("\"status\": \"error-unknownApp\""));
  ASSERT_TRUE(results.has_value());
  EXPECT_EQ(results->list[0].status, "error-unknownApp");
}

TEST(ProtocolParserTest, RefusesMalformedResponses) {
  // The entries go from the outer shape inward: the root, the apps list, daystart, the id, then
  // the members of an app. The two "noupdate" entries built with App() show that types count even
  // where the values are not used. 268435457 is one byte past kMaxPackageBytes, and the last text
  // is one byte past the response limit.
  const std::string kRefused[] = {
      "",
      "[]",
      "{}",
      "{\"apps\": {}}",
      "{\"apps\": [1]}",
      "{\"apps\": [], \"daystart\": 3}",
      "{\"apps\": [], \"daystart\": {\"elapsed_seconds\": 1}}",
      "{\"apps\": [], \"daystart\": {\"elapsed_seconds\": \"1\", "
      "\"elapsed_days\": 2}}",
      "{\"apps\": [{\"id\": \"short\", \"status\": \"noupdate\"}]}",
      "{\"apps\": [{\"id\": \"zzzzbbbbccccddddeeeeffffgggghhhh\", "
      "\"status\": \"noupdate\"}]}",
      App("\"status\": 1"),
      App("\"status\": \"noupdate\", \"size\": \"1\""),
      App("\"status\": \"noupdate\", \"version\": 1"),
      OkApp(", \"version\": 1"),
      OkApp(", \"version\": \"one\""),
      OkApp(", \"url\": \"file:///etc/passwd\""),
      OkApp(", \"url\": 3"),
      OkApp(", \"sha256\": \"ABC\""),
      OkApp(", \"size\": 0"),
      OkApp(", \"size\": 1.5"),
      OkApp(", \"size\": 268435457"),
      App("\"status\": \"ok\""),
      "{\"apps\": [], /* comment */}",
      std::string(kMaxUpdateCheckResponseBytes + 1, ' '),
  };
  // The failure message is cut to 200 characters because one of the inputs is longer than a
  // mebibyte.
  for (const std::string& json : kRefused) {
    EXPECT_FALSE(ParseUpdateCheckResponse(json).has_value())
        << json.substr(0, 200);
  }
}

TEST(ProtocolParserTest, RetryAfter) {
  // The last case exceeds a day and is cut to 24 * 60 * 60 = 86400; the others above 0 come back
  // unchanged.
  const std::pair<const char*, int> kCases[] = {
      {"120", 120}, {"0", 0}, {"-5", 0}, {"soon", 0}, {"", 0},
      {"999999999", 86400}};
  for (const auto& [value, seconds] : kCases) {
    EXPECT_EQ(ParseRetryAfterSeconds(value), seconds) << value;
  }
}

}  // namespace
}  // namespace update_client
