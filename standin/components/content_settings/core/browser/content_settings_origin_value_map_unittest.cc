// The indexed lookup of OriginValueMap against the plain scan it replaces:
// the first unexpired rule, in precedence order, matching both URLs.

#include "components/content_settings/core/browser/content_settings_origin_value_map.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "url/gurl.h"

namespace content_settings {
namespace {

// One type is enough here, as the map keeps the rules of each type apart.
constexpr ContentSettingsType kType = ContentSettingsType::COOKIES;

// Keeps the precedence order of the iterator, which ScanForRule() relies on. The iterator holds
// copies, so moving rules out of it leaves the map alone; a null iterator (no rules) gives an
// empty vector.
std::vector<Rule> AllRules(const OriginValueMap& map) {
  std::vector<Rule> rules;
  std::unique_ptr<RuleIterator> it = map.GetRuleIterator(kType);
  while (it && it->HasNext()) {
    rules.push_back(std::move(*it->Next()));
  }
  return rules;
}

// The reference: every rule, in the order the map lists them.
const Rule* ScanForRule(const std::vector<Rule>& rules,
                        const GURL& primary_url,
                        const GURL& secondary_url,
                        base::Time now) {
  // The result points into `rules`, so that vector must outlive it.
  for (const Rule& rule : rules) {
    if (!rule.metadata.IsExpired(now) &&
        rule.primary_pattern.Matches(primary_url) &&
        rule.secondary_pattern.Matches(secondary_url)) {
      return &rule;
    }
  }
  return nullptr;
}

// Gives null and a rule a common, printable form, so that EXPECT_EQ can compare them and a failure
// shows both. Metadata is left out. A value that is not an integer prints as -1, outside the 1 to
// 3 that the random test stores.
std::string Describe(const Rule* rule) {
  if (!rule) {
    return "none";
  }
  return rule->primary_pattern.ToString() + "," +
         rule->secondary_pattern.ToString() + "=" +
         std::to_string(rule->value.GetIfInt().value_or(-1));
}

// Draws patterns and URLs from small pools, so that rules often overlap, repeat and match. The
// sequence follows from the seed, which the test puts in its trace so a failing round can be run
// again.
class Generator {
 public:
  explicit Generator(uint32_t seed) : random_(seed) {}

  std::string Pattern() {
    // The nested names exercise the walk up the parent domains, and "a.com." the trailing dot.
    static const char* const kHosts[] = {"a.com",   "b.a.com", "c.b.a.com",
                                         "x.org",   "a.com.",  "1.2.3.4",
                                         "[::1]",   "com",     "y.x.org"};
    static const char* const kSchemes[] = {"", "http://", "https://", "*://"};
    static const char* const kPorts[] = {"", ":443", ":8080", ":*"};
    // Four of the twelve picks give a pattern without a host name; the other eight are put
    // together below.
    switch (Pick(12)) {
      case 0:
        return "*";
      case 1:
        return "https://*";
      case 2:
        return "file:///*";
      case 3:
        return "file:///tmp/a.html";
      default:
        break;
    }
    std::string host = kHosts[Pick(std::size(kHosts))];
    if (Pick(3) == 0 && host[0] != '[' && host[0] != '1') {
      host = "[*.]" + host;
    }
    return std::string(kSchemes[Pick(std::size(kSchemes))]) + host +
           kPorts[Pick(std::size(kPorts))];
  }

  GURL Url() {
    // Includes a host one label deeper than the patterns, one that no host pattern covers
    // (other.net) and file URLs, which have no host.
    static const char* const kUrls[] = {
        "https://a.com/",       "http://a.com:8080/x",  "https://b.a.com/",
        "https://c.b.a.com/",   "https://d.c.b.a.com/", "http://x.org/",
        "https://y.x.org:443/", "http://1.2.3.4/",      "http://[::1]/",
        "file:///tmp/a.html",   "file:///tmp/b.html",   "https://a.com./",
        "https://com/",         "https://other.net/",   "chrome://settings/"};
    return GURL(kUrls[Pick(std::size(kUrls))]);
  }

  // The distribution includes both ends, hence n - 1. `n` must be at least 1, as 0 would wrap
  // around to the largest size_t.
  size_t Pick(size_t n) {
    return std::uniform_int_distribution<size_t>(0, n - 1)(random_);
  }

 private:
  std::mt19937 random_;
};

TEST(OriginValueMapTest, IndexedLookupGivesTheScansAnswer) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Generator generate(seed);
    OriginValueMap map;
    // Taken once per seed, so the lookup and the scan judge expiry against the same instant.
    const base::Time now = base::Time::Now();
    std::vector<std::pair<ContentSettingsPattern, ContentSettingsPattern>> set;
    for (int i = 0; i < 300; ++i) {
      auto primary = ContentSettingsPattern::FromString(generate.Pattern());
      auto secondary = ContentSettingsPattern::FromString(generate.Pattern());
      RuleMetaData metadata;
      // About one rule in five has already expired, and both lookups must pass over it.
      if (generate.Pick(5) == 0) {
        metadata.expiration = now - base::Seconds(1);
      }
      map.SetValue(primary, secondary, kType,
                   base::Value(static_cast<int>(generate.Pick(3)) + 1),
                   metadata);
      set.emplace_back(primary, secondary);
      // Some go again, so the index follows removals too.
      if (generate.Pick(4) == 0) {
        // Pairs stay in `set` after removal, so this may also ask for a rule that is already gone,
        // which DeleteValue() answers with false.
        const auto& gone = set[generate.Pick(set.size())];
        map.DeleteValue(gone.first, gone.second, kType);
      }
    }
    // Taken after the last write. Lookups do not change the map, so one list serves all 500
    // comparisons.
    const std::vector<Rule> rules = AllRules(map);
    for (int i = 0; i < 500; ++i) {
      const GURL primary_url = generate.Url();
      const GURL secondary_url = generate.Url();
      std::unique_ptr<Rule> indexed =
          map.GetRule(primary_url, secondary_url, kType, now);
      const Rule* scanned = ScanForRule(rules, primary_url, secondary_url, now);
      EXPECT_EQ(Describe(scanned), Describe(indexed.get()))
          << primary_url.spec() << " / " << secondary_url.spec();
    }
  }
}

TEST(OriginValueMapTest, ReplacedTableIsIndexedAgain) {
  OriginValueMap map;
  const auto site = ContentSettingsPattern::FromString("[*.]a.com");
  map.SetValue(ContentSettingsPattern::FromString("b.com"),
               ContentSettingsPattern::Wildcard(), kType, base::Value(1), {});
  std::vector<Rule> rules;
  rules.emplace_back(site, ContentSettingsPattern::Wildcard(), base::Value(2));
  rules.emplace_back(site, ContentSettingsPattern::Wildcard(), base::Value(3));
  map.ReplaceValues(kType, std::move(rules));
  const base::Time now = base::Time::Now();
  // The rule for b.com must be gone from the index as well as from the table.
  EXPECT_EQ(nullptr, map.GetRule(GURL("https://b.com/"), GURL(), kType, now));
  std::unique_ptr<Rule> rule =
      map.GetRule(GURL("https://www.a.com/"), GURL(), kType, now);
  ASSERT_TRUE(rule);
  EXPECT_EQ(base::Value(3), rule->value);  // The later of the two.
}

}  // namespace
}  // namespace content_settings
