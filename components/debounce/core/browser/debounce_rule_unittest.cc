/*
 * Checks how debounce rules are parsed and applied, using a fixture file read from the test data
 * directory and small rules written inline. Before each test the fixture class registers the
 * preferences and parses the file; its helper then tries the rules in file order and returns the
 * first destination as text. Table-driven tests compare URLs with expected destinations, while the
 * refusal tests also read the verbose log, because a false result alone does not tell which check
 * turned the URL down.
 */
#include "components/debounce/core/browser/debounce_rule.h"

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/test/scoped_log_capture.h"
#include "components/prefs/testing_pref_service.h"
#include "url/gurl.h"

namespace debounce {
namespace {

// Has to equal the preference name used in the fixture file; ParsesFixture asserts this on the
// sixth rule.
constexpr char kGatePref[] = "pelva.debounce.test_gate";

std::string ReadFixture() {
  std::string text;
  // EXPECT does not stop the helper: after a failed read the text returned may be empty, which
  // ParseDebounceConfig then reports as kDebounceConfigEmptyError.
  EXPECT_TRUE(base::ReadFileToString(
      base::FilePath(DEBOUNCE_TESTDATA_DIR).AppendASCII(kDebounceConfigFile),
      &text));
  return text;
}

// Turns verbose logging on for the refusal messages.
class ScopedVerboseCapture {
 public:
  // The log member is built before this body and destroyed after the destructor's, so it exists
  // for as long as the level is raised. The level is process-wide and goes back to 0 rather than
  // to its earlier value, so two captures should not overlap.
  ScopedVerboseCapture() { logging::SetVlogLevel(1); }
  ~ScopedVerboseCapture() { logging::SetVlogLevel(0); }
  base::test::ScopedLogCapture log;
};

class DebounceRuleTest : public testing::Test {
 protected:
  void SetUp() override {
    // The gate starts false, which keeps the gated rule off until a test sets it. The integer
    // preference gives PrefGate a name that is registered but has the wrong type.
    prefs_.registry()->RegisterBooleanPref(kGatePref, false);
    prefs_.registry()->RegisterIntegerPref("pelva.debounce.test_int", 1);
    auto config = ParseDebounceConfig(ReadFixture());
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an empty
    // rule list.
    ASSERT_TRUE(config.has_value()) << config.error();
    config_ = std::move(config.value());
  }

  // The destination of the first rule that applies, or "" when none does.
  std::string Debounce(std::string_view url) {
    // Unlike DebounceService::Debounce, this loop neither consults host_cache nor skips a result
    // equal to the input, so it shows what the rules do by themselves.
    for (const auto& rule : config_.rules) {
      GURL target;
      if (rule->Apply(GURL(url), &target, &prefs_)) {
        return target.spec();
      }
    }
    return "";
  }

  // Null means either unreadable JSON, which also records a test failure, or an element that
  // FromValue rejected.
  static std::unique_ptr<DebounceRule> RuleFrom(std::string_view json) {
    auto value = base::JSONReader::Read(json);
    EXPECT_TRUE(value) << json;
    return value ? DebounceRule::FromValue(*value) : nullptr;
  }

  TestingPrefServiceSimple prefs_;
  DebounceConfig config_;
};

TEST_F(DebounceRuleTest, ParsesFixture) {
  // Dropped: the mis-cased action, the string include, the bad pattern, the
  // unknown scheme, the numeric param and the non-object.
  ASSERT_EQ(config_.rules.size(), 7u);
  // Dropped elements leave no gap: the indexes count the surviving rules in file order, so a new
  // valid element in the fixture shifts those after it.
  EXPECT_EQ(config_.rules[0]->action(), kDebounceRedirectToParam);
  EXPECT_EQ(config_.rules[0]->exclude_pattern_set().size(), 1u);
  EXPECT_EQ(config_.rules[1]->action(),
            kDebounceBase64DecodeAndRedirectToParam);
  EXPECT_EQ(config_.rules[2]->action(), kDebounceRegexPath);
  EXPECT_EQ(config_.rules[3]->action(), kDebounceRegexPathTemplate);
  EXPECT_EQ(config_.rules[3]->redirect_url_template(), "https://$2/$1");
  EXPECT_EQ(config_.rules[4]->prepend_scheme(), kDebounceSchemePrependHttps);
  EXPECT_EQ(config_.rules[5]->pref(), kGatePref);
  EXPECT_EQ(config_.rules[6]->action(), kDebounceNoAction);
  // Hosts are reduced to their registrable domain: gated.example.com is cached as example.com.
  // noaction.com is present although its rule has no action.
  EXPECT_EQ(config_.host_cache,
            (std::set<std::string, std::less<>>{
                "example.com", "hop.com", "linkwrap.org", "mailer.io",
                "noaction.com", "redirector.net", "tracker-click.com"}));
}

// The cases are, in order, no text, valid JSON that is not an array, malformed JSON, and an array
// whose string is not valid UTF-8 (an encoded surrogate). An empty array is no error and gives an
// empty config.
TEST_F(DebounceRuleTest, FileLevelErrors) {
  struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", kDebounceConfigEmptyError},
      {"{}", kDebounceConfigParseError},
      {"[{]", kDebounceConfigParseError},
      {"[\"\xed\xa0\x80\"]", kDebounceConfigParseError},
  };
  for (const auto& c : cases) {
    auto config = ParseDebounceConfig(c.text);
    ASSERT_FALSE(config.has_value()) << c.text;
    EXPECT_EQ(config.error(), c.error) << c.text;
  }
  auto empty = ParseDebounceConfig("[]");
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->rules.empty());
  EXPECT_TRUE(empty->host_cache.empty());
}

TEST_F(DebounceRuleTest, UnknownActionIsLogged) {
  ScopedVerboseCapture capture;
  // SetUp parsed the fixture before the capture existed, so it is parsed again here to produce the
  // messages.
  auto config = ParseDebounceConfig(ReadFixture());
  EXPECT_TRUE(
      capture.log.Contains("Found unknown debouncing action: Redirect"));
  EXPECT_TRUE(capture.log.Contains("Found unknown scheme: ftp"));
}

struct ApplyCase {
  const char* url;
  const char* expected;  // "" when no rule applies.
};

// Each case is a test of its own with a fresh fixture, so the gate preference is false in every
// one.
class DebounceApplyTest : public DebounceRuleTest,
                          public testing::WithParamInterface<ApplyCase> {};

TEST_P(DebounceApplyTest, Apply) {
  EXPECT_EQ(Debounce(GetParam().url), GetParam().expected) << GetParam().url;
}

// The parameter is decoded once. In the sh%2570p.org case that leaves sh%70p.org, whose host URL
// parsing would turn into shop.org, so it is refused as rewritten. Shop.org fails likewise because
// its host would be lowercased, whereas the capital HTTPS scheme is accepted, since only the host
// has to survive unchanged. co.uk is refused as a bare public suffix with no registrable domain.
INSTANTIATE_TEST_SUITE_P(
    All,
    DebounceApplyTest,
    testing::Values(
        // Query parameter: decoded, first of two wins.
        ApplyCase{"https://www.tracker-click.com/r?url=https%3A%2F%2Fshop.org%"
                  "2Fitem%3Fid%3D1%26k%3Da%2Bb&url=https%3A%2F%2Fsecond.org%2F",
                  "https://shop.org/item?id=1&k=a+b"},
        ApplyCase{"https://tracker-click.com/r?other=1", ""},
        ApplyCase{"https://tracker-click.com/safe/r?url=https%3A%2F%2Fshop.org",
                  ""},
        // Same site, non-web schemes, rewritten hosts and IPs are refused.
        ApplyCase{"https://tracker-click.com/r?url=https%3A%2F%2Fcdn.tracker-"
                  "click.com%2Fx",
                  ""},
        ApplyCase{"https://tracker-click.com/r?url=javascript%3Aalert(1)", ""},
        ApplyCase{"https://tracker-click.com/r?url=ftp%3A%2F%2Fshop.org%2F",
                  ""},
        ApplyCase{"https://tracker-click.com/r?url=https%3A%2F%2FShop.org%2F",
                  ""},
        ApplyCase{"https://tracker-click.com/r?url=https%3A%2F%2Fsh%2570p.org",
                  ""},
        ApplyCase{"https://tracker-click.com/r?url=http%3A%2F%2F1.2.3.4%2F",
                  ""},
        ApplyCase{"https://tracker-click.com/r?url=https%3A%2F%2Fco.uk%2F", ""},
        ApplyCase{
            "https://tracker-click.com/r?url=HTTPS%3A%2F%2Fshop.org%3A8443"
            "%2Fa",
            "https://shop.org:8443/a"},
        // Base64url, padded or not; the standard alphabet's '/' is refused.
        ApplyCase{"https://b64.redirector.net/?u=aHR0cHM6Ly9zaG9wLm9yZy9hYg==",
                  "https://shop.org/ab"},
        ApplyCase{"https://b64.redirector.net/?u=aHR0cHM6Ly9zaG9wLm9yZy9hYg",
                  "https://shop.org/ab"},
        ApplyCase{
            "https://b64.redirector.net/?u=aHR0cHM6Ly9zaG9wLm9yZy9hP2I9Y35-",
            "https://shop.org/a?b=c~~"},
        ApplyCase{"https://b64.redirector.net/?u=aHR0cHM6Ly9zaG9wLm9yZy8/Pj4/",
                  ""},
        // Regex path: everything after the prefix, decoded.
        ApplyCase{"https://go.linkwrap.org/out/https%3A%2F%2Fdest.org%2Fp%3Fq%"
                  "3D1",
                  "https://dest.org/p?q=1"},
        ApplyCase{"https://go.linkwrap.org/out/", ""},
        // Template with the groups in swapped order.
        ApplyCase{"https://t.mailer.io/c/page/dest.org",
                  "https://dest.org/page"},
        ApplyCase{"https://t.mailer.io/c/page", ""},
        // Scheme prepended to a bare host and path; a full URL is an error.
        ApplyCase{"https://share.hop.com/s?dest=news.org%2Fstory",
                  "https://news.org/story"},
        ApplyCase{"https://share.hop.com/s?dest=https%3A%2F%2Fnews.org%2F", ""},
        // No action: never applies.
        ApplyCase{"https://noaction.com/?url=https%3A%2F%2Fshop.org%2F", ""},
        ApplyCase{"https://unlisted.com/?url=https%3A%2F%2Fshop.org%2F", ""}));

TEST_F(DebounceRuleTest, PrefGate) {
  const char kUrl[] = "https://gated.example.com/?to=https%3A%2F%2Fshop.org%2F";
  EXPECT_EQ(Debounce(kUrl), "");
  prefs_.SetBoolean(kGatePref, true);
  EXPECT_EQ(Debounce(kUrl), "https://shop.org/");

  // Shared by both refusals below; it must still be invalid afterwards, since a false Apply leaves
  // its output untouched.
  GURL target;
  ScopedVerboseCapture capture;
  auto unregistered = RuleFrom(
      R"({"include":["*://gated.example.com/*"],"action":"redirect",
          "param":"to","pref":"pelva.debounce.unknown"})");
  EXPECT_FALSE(unregistered->Apply(GURL(kUrl), &target, &prefs_));
  EXPECT_TRUE(capture.log.Contains(
      "Pref specified in debounce.json not valid: pelva.debounce.unknown"));
  auto not_bool = RuleFrom(
      R"({"include":["*://gated.example.com/*"],"action":"redirect",
          "param":"to","pref":"pelva.debounce.test_int"})");
  EXPECT_FALSE(not_bool->Apply(GURL(kUrl), &target, &prefs_));
  EXPECT_FALSE(target.is_valid());

  // The capture is still live, so this second refusal by the fixture's gated rule is logged,
  // unlike the first one above.
  prefs_.SetBoolean(kGatePref, false);
  EXPECT_EQ(Debounce(kUrl), "");
  EXPECT_TRUE(capture.log.Contains(
      "Pref pelva.debounce.test_gate specified in debounce.json is false"));
}

TEST_F(DebounceRuleTest, RegexRefusals) {
  // The text is 3 + 200 + 2 = 205 characters, just over kMaxRegexPatternLength.
  const std::string long_regex = "^/(" + std::string(200, 'a') + ")$";
  struct {
    std::string param;
    std::string redirect_template;
    const char* url;
    const char* log;
  } cases[] = {
      {long_regex, "", "https://r.com/a", "exceeds max length: 200"},
      {"^/(x{1000})$", "", "https://r.com/x", "which is an invalid regex"},
      {"^/(unclosed", "", "https://r.com/unclosed",
       "which is an invalid regex"},
      {"\xff(a)", "", "https://r.com/a", "which is an invalid regex"},
      {"^/out/.*$", "", "https://r.com/out/x", "which captures < 1 groups"},
      {"^/in/(.*)$", "", "https://r.com/out/x", "was unable to capture string"},
      {"^/c/([^/]+)/([^/]+)$", "https://$1/", "https://r.com/c/a.org/b",
       "capture group $2 has no placeholder in template"},
      {"^/c/([^/]+)/([^/]+)$", "https://$1/$3", "https://r.com/c/a.org/b",
       "capture group $2 has no placeholder in template"},
      {"^/c/([^/]+)$", "https://$1/$3", "https://r.com/c/a.org",
       "placeholder $3 has no corresponding capture group"},
      {"^/(.)(.)(.)(.)(.)(.)(.)(.)(.)(.)$", "$1", "https://r.com/abcdefghij",
       "regex has 10 capture groups, maximum is 9"},
  };
  for (const auto& c : cases) {
    base::Value::Dict dict;
    base::Value::List include;
    include.Append("https://r.com/*");
    dict.Set("include", std::move(include));
    // An empty template selects the plain path action, so one table covers both regex actions.
    dict.Set("action", c.redirect_template.empty() ? "regex-path"
                                                   : "regex-path-template");
    dict.Set("param", c.param);
    dict.Set("redirect_url_template", c.redirect_template);
    auto rule = DebounceRule::FromValue(base::Value(std::move(dict)));
    // The rule is accepted even with a broken expression: expressions are compiled in Apply, not
    // while parsing.
    ASSERT_TRUE(rule) << c.param;
    // A new capture for each case keeps a message of an earlier case from satisfying a later
    // check.
    ScopedVerboseCapture capture;
    GURL target;
    EXPECT_FALSE(rule->Apply(GURL(c.url), &target, &prefs_)) << c.param;
    EXPECT_TRUE(capture.log.Contains(c.log)) << c.param;
  }
}

// For /c/dest.org/p1 the groups are $1 = dest.org and $2 = p1, and both uses of $2 are filled. $0
// stays as literal text because placeholders start at $1.
TEST_F(DebounceRuleTest, TemplateFillsEveryOccurrence) {
  auto rule = RuleFrom(
      R"({"include":["https://r.com/*"],"action":"regex-path-template",
          "param":"^/c/([a-z.]+)/(\\w+)$",
          "redirect_url_template":"https://$1/$2?again=$2&x=$0"})");
  ASSERT_TRUE(rule);
  GURL target;
  ASSERT_TRUE(
      rule->Apply(GURL("https://r.com/c/dest.org/p1"), &target, &prefs_));
  EXPECT_EQ(target.spec(), "https://dest.org/p1?again=p1&x=$0");
}

}  // namespace
}  // namespace debounce
