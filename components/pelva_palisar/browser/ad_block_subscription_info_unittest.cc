// Reading stored subscription records: the fixed key order, where a wrongly
// typed value stops a record, and the writing that reads back the same.

#include "components/pelva_palisar/browser/ad_block_subscription_info.h"

#include <optional>
#include <string>

#include "base/json/json_reader.h"
#include "gtest/gtest.h"

namespace pelva_palisar {
namespace {

// Stands in for the key under which a record is stored; the reader takes the URL as an argument.
const GURL kUrl("https://lists.test/list.txt");

// Stored times count microseconds from the Windows epoch. FromMicros(0) equals a null base::Time,
// so a 0 in the table below means "no attempt yet".
base::Time FromMicros(int64_t us) {
  return base::Time::FromDeltaSinceWindowsEpoch(base::Microseconds(us));
}

// Together the cases pin the key order: subscription_url, then the two times, enabled, homepage,
// title and expires. A bad second time, for example, keeps the first (12) but leaves enabled
// false. Times are read from a decimal string or from an integer such as 5, and expires is
// accepted from 0 to 336.
TEST(SubscriptionInfoTest, ReadsRecordsInKeyOrder) {
  struct Case {
    const char* json;
    bool enabled;
    int64_t last_attempt_us;
    int64_t last_success_us;
    std::optional<std::string> homepage;
    std::optional<std::string> title;
    int expires;
  } const kCases[] = {
      {R"({})", false, 0, 0, std::nullopt, std::nullopt, 168},
      {R"({"enabled": true, "last_update_attempt": "13360000000000000",
           "last_successful_update_attempt": 5, "homepage": "h",
           "title": "t", "expires": 48})",
       true, 13360000000000000, 5, "h", "t", 48},
      // A wrong kind stops the record there; later keys keep defaults.
      {R"({"subscription_url": 1, "enabled": true})", false, 0, 0,
       std::nullopt, std::nullopt, 168},
      {R"({"last_update_attempt": "12", "last_successful_update_attempt":
           "x", "enabled": true})",
       false, 12, 0, std::nullopt, std::nullopt, 168},
      {R"({"enabled": "yes", "title": "t"})", false, 0, 0, std::nullopt,
       std::nullopt, 168},
      {R"({"enabled": true, "homepage": 3, "title": "t"})", true, 0, 0,
       std::nullopt, std::nullopt, 168},
      {R"({"enabled": true, "title": "t", "expires": 337})", true, 0, 0,
       std::nullopt, "t", 168},
      {R"({"expires": -1})", false, 0, 0, std::nullopt, std::nullopt, 168},
      {R"({"expires": 336})", false, 0, 0, std::nullopt, std::nullopt, 336},
      {R"({"expires": 0})", false, 0, 0, std::nullopt, std::nullopt, 0},
      {R"({"expires": 1.5})", false, 0, 0, std::nullopt, std::nullopt, 168},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.json);
    std::optional<base::Value> value = base::JSONReader::Read(c.json);
    ASSERT_TRUE(value && value->is_dict());
    const SubscriptionInfo info = SubscriptionInfoFromDict(kUrl, value->GetDict());
    // Holds even for the case whose stored subscription_url is the number 1: the URL comes from
    // the argument, while the wrong type still stops the later keys.
    EXPECT_EQ(kUrl, info.subscription_url);
    EXPECT_EQ(c.enabled, info.enabled);
    EXPECT_EQ(FromMicros(c.last_attempt_us), info.last_update_attempt);
    EXPECT_EQ(FromMicros(c.last_success_us),
              info.last_successful_update_attempt);
    EXPECT_EQ(c.homepage, info.homepage);
    EXPECT_EQ(c.title, info.title);
    EXPECT_EQ(c.expires, info.expires);
  }
}

// The two times differ by one microsecond, so swapping them would show. 13360000000000001 is odd
// and above 2^53, so a double could not hold it exactly; the decimal string keeps the last digit.
TEST(SubscriptionInfoTest, WritesWhatReadsBack) {
  SubscriptionInfo info;
  info.subscription_url = kUrl;
  info.enabled = true;
  info.last_update_attempt = FromMicros(13360000000000001);
  info.last_successful_update_attempt = FromMicros(13360000000000000);
  info.title = "t";
  info.expires = 96;
  base::Value::Dict dict = SubscriptionInfoToDict(info);
  EXPECT_EQ("13360000000000001", *dict.FindString("last_update_attempt"));
  EXPECT_EQ(nullptr, dict.Find("homepage")) << "written only when known";
  EXPECT_EQ(96, dict.FindInt("expires"));
  // The reader gets the written dictionary as it is, so a change of key or value type on one side
  // alone fails here.
  const SubscriptionInfo again = SubscriptionInfoFromDict(kUrl, dict);
  EXPECT_EQ(info.last_update_attempt, again.last_update_attempt);
  EXPECT_EQ(info.last_successful_update_attempt,
            again.last_successful_update_attempt);
  EXPECT_EQ(info.title, again.title);
  EXPECT_EQ(std::nullopt, again.homepage);
  EXPECT_EQ(info.expires, again.expires);
  EXPECT_TRUE(again.enabled);
}

}  // namespace
}  // namespace pelva_palisar
