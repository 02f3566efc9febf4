/*
 * Checks how pattern texts parse, print, match URLs and rank against each other. The table-driven
 * tests turn each row's text into a pattern through P(), check the outcome and stream the text
 * into the failure message, so a failing row can be found. The tests share no state and can run in
 * any order. The last one has no expected results: it takes a mixed list of patterns and checks
 * the laws of the ordering on every pair and triple.
 */
#include "components/content_settings/core/common/content_settings_pattern.h"

#include <string>

#include <gtest/gtest.h>
#include "url/gurl.h"

namespace {

using Relation = ContentSettingsPattern::Relation;

// Malformed text comes back as an invalid pattern rather than an error, so a test that needs a
// usable pattern has to check IsValid() itself.
ContentSettingsPattern P(std::string_view text) {
  return ContentSettingsPattern::FromString(text);
}

struct CanonicalCase {
  const char* input;
  const char* canonical;
};

// Every valid input reads back as its canonical text, which parses to an
// equal pattern.
TEST(ContentSettingsPatternTest, CanonicalForms) {
  // Rows cover separate normalising steps. In "htt..:333" there is no "://", so the colon splits
  // off port 333 and the host then loses its trailing dots, giving "htt:333". Port "0443" is read
  // as a number and printed as 443, while port "*" is the same as no port and is not printed.
  static const CanonicalCase kCases[] = {
      {"*", "*"},
      {"*://*/*", "*"},
      {"[*.]example.com", "[*.]example.com"},
      {"*://[*.]example.com/*", "[*.]example.com"},
      {"https://[*.]EXAMPLE.com", "https://[*.]example.com"},
      {"HTTPS://www.example.com:443", "https://www.example.com:443"},
      {"https://www.example.com:0443", "https://www.example.com:443"},
      {"http://example.com:*", "http://example.com"},
      {"https://*", "https://*"},
      {"*:8080", "*:8080"},
      {"example.com.", "example.com"},
      {"htt..:333", "htt:333"},
      {"0..", "0.0.0.0"},
      {"https://balanced", "https://balanced"},
      {"https://balanced/*", "https://balanced"},
      {"https://firstParty/*", "https://firstparty"},
      {"*://192.168.0.1/*", "192.168.0.1"},
      {"https://[::1]:8443", "https://[::1]:8443"},
      {"*://[2001:DB8::1]/*", "[2001:db8::1]"},
      {"file:///*", "file:///*"},
      {"file:///", "file:///"},
      {"file:///tmp/a%20b.html", "file:///tmp/a%20b.html"},
      {"bücher.example", "xn--bcher-kva.example"},
      {"chrome-extension://abcdef", "chrome-extension://abcdef"},
  };
  for (const auto& c : kCases) {
    ContentSettingsPattern p = P(c.input);
    ASSERT_TRUE(p.IsValid()) << c.input;
    EXPECT_EQ(c.canonical, p.ToString()) << c.input;
    // Equality covers all the parts and the validity flag, so this also catches a part that
    // ToString() dropped.
    EXPECT_EQ(p, P(p.ToString())) << c.input;
  }
}

// Hostile or malformed input gives an invalid pattern, never a crash.
TEST(ContentSettingsPatternTest, RejectsMalformedInput) {
  // 300 + 4 = 304 characters, past the kMaxHostLength of 255.
  const std::string overlong_host = std::string(300, 'a') + ".com";
  // One character over the limit; a text of exactly kMaxPatternLength would still pass the size
  // check.
  const std::string overlong_text(ContentSettingsPattern::kMaxPatternLength + 1,
                                  'a');
  // The explicit length of 12 keeps the NUL and what follows it. Without it the string would end
  // at "exa", which is a valid host.
  const std::string with_nul = std::string("exa\0mple.com", 12);
  const std::string kCases[] = {
      "",
      "https://",
      "://example.com",
      "1http://example.com",
      "ht tp://example.com",
      "https://exa mple.com",
      "https://*.example.com",
      "https://ex*ample.com",
      "https://[*.]",
      "https://[*.]*",
      "https://[*.]192.168.0.1",
      "[*.]6.6.1.2.%2E",
      "https://example.com:0",
      "https://example.com:65536",
      "https://example.com:12a",
      "https://example.com:",
      "https://example.com/path",
      "https://example.com/*?q",
      "https://user@example.com",
      "https://example.com#frag",
      "https://%zz.com",
      "%2a31.33.&32",
      "https://%2A.example.com",
      "https://exa%00mple.com",
      "https://[::1",
      "https://::1",
      "https://[zz::1]",
      "file://host/path",
      "file:///*#",
      "file:///a?q",
      "file:///./*",
      "file:relative",
      overlong_host,
      overlong_text,
      with_nul,
      "https://example.com\n",
      "\xff\xfe",
  };
  for (const std::string& text : kCases) {
    ContentSettingsPattern p = P(text);
    // Cut to 64 characters because one row is over two million characters long.
    EXPECT_FALSE(p.IsValid()) << text.substr(0, 64);
    EXPECT_EQ("", p.ToString());
    EXPECT_FALSE(p.Matches(GURL("https://example.com/")));
  }
  EXPECT_FALSE(ContentSettingsPattern().IsValid());
}

TEST(ContentSettingsPatternTest, BalancedMarkerFormsAreOnePattern) {
  EXPECT_EQ(P("https://balanced"), P("https://balanced/*"));
  EXPECT_EQ(ContentSettingsPattern::IDENTITY,
            P("https://balanced").Compare(P("https://balanced/*")));
}

struct MatchCase {
  const char* pattern;
  const char* url;
  bool matches;
};

TEST(ContentSettingsPatternTest, Matches) {
  static const MatchCase kCases[] = {
      {"*", "https://example.com/", true},
      {"*", "", true},
      {"*", "file:///tmp/x", true},
      {"[*.]example.com", "http://example.com/", true},
      {"[*.]example.com", "https://a.b.example.com:81/x?y", true},
      {"[*.]example.com", "https://badexample.com/", false},
      {"[*.]example.com", "https://example.com.evil/", false},
      {"*://example.com/*", "https://example.com/a", true},
      {"*://example.com/*", "https://www.example.com/", false},
      {"https://example.com", "http://example.com/", false},
      {"https://example.com:443", "https://example.com/", true},
      {"https://example.com:8443", "https://example.com/", false},
      {"http://example.com:80", "http://example.com:80/", true},
      {"example.com", "https://EXAMPLE.com./", true},
      {"example.com", "https://example.com../", true},
      {"https://firstParty/*", "https://firstparty/", true},
      {"https://firstParty/*", "", false},
      {"*://[::1]/*", "http://[::1]:8080/", true},
      {"192.168.0.1", "http://192.168.0.1/", true},
      {"file:///*", "file:///any/path", true},
      {"file:///", "file:///", true},
      {"file:///", "file:///a", false},
      {"file:///a.html", "file:///a.html", true},
      {"https://*", "https://anything.test/", true},
      {"https://*", "http://anything.test/", false},
      {"*:8080", "http://a.test:8080/", true},
      {"*:8080", "http://a.test/", false},
  };
  for (const auto& c : kCases) {
    ContentSettingsPattern p = P(c.pattern);
    ASSERT_TRUE(p.IsValid()) << c.pattern;
    EXPECT_EQ(c.matches, p.Matches(GURL(c.url)))
        << c.pattern << " vs " << c.url;
  }
}

struct CompareCase {
  const char* a;
  const char* b;
  // The result of a.Compare(b), seen from a: positive when a takes precedence.
  Relation relation;
};

TEST(ContentSettingsPatternTest, Compare) {
  static const CompareCase kCases[] = {
      {"[*.]example.com", "*://[*.]example.com/*",
       ContentSettingsPattern::IDENTITY},
      {"www.example.com", "[*.]example.com",
       ContentSettingsPattern::PREDECESSOR},
      {"example.com", "[*.]example.com", ContentSettingsPattern::PREDECESSOR},
      {"[*.]a.example.com", "[*.]example.com",
       ContentSettingsPattern::PREDECESSOR},
      {"[*.]example.com", "*", ContentSettingsPattern::PREDECESSOR},
      {"*", "example.com", ContentSettingsPattern::SUCCESSOR},
      {"https://example.com", "example.com",
       ContentSettingsPattern::PREDECESSOR},
      {"https://example.com:443", "https://example.com",
       ContentSettingsPattern::PREDECESSOR},
      {"https://example.com", "http://example.com",
       ContentSettingsPattern::DISJOINT_ORDER_POST},
      {"a.com", "b.com", ContentSettingsPattern::DISJOINT_ORDER_PRE},
      {"example.com", "a.example.com",
       ContentSettingsPattern::DISJOINT_ORDER_POST},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.relation, P(c.a).Compare(P(c.b))) << c.a << " vs " << c.b;
    // The Relation values are symmetric around zero, so swapping the operands must negate the
    // result: PREDECESSOR (1) becomes SUCCESSOR (-1).
    EXPECT_EQ(static_cast<Relation>(-c.relation), P(c.b).Compare(P(c.a)))
        << c.b << " vs " << c.a;
  }
}

// Sorting by precedence must be a strict weak order, or rule order would
// depend on insertion order (and std::sort may misbehave).
TEST(ContentSettingsPatternTest, PrecedenceIsATotalOrder) {
  const char* kTexts[] = {
      "*",         "[*.]com",          "zz.com",    "b.org",     "[*.]b.org",
      "a.com",     "https://a.com",    "a.com:81",  "[*.]a.com", "x.a.com",
      "https://*", "http://[*.]a.com", "file:///*", "file:///x", "[::1]",
  };
  std::vector<ContentSettingsPattern> patterns;
  for (const char* t : kTexts) {
    patterns.push_back(P(t));
    // Invalid patterns compare equal to each other and after valid ones, so a mistyped text could
    // satisfy the checks below without its parts ever being compared.
    ASSERT_TRUE(patterns.back().IsValid()) << t;
  }
  for (const auto& a : patterns) {
    EXPECT_FALSE(a < a);
    for (const auto& b : patterns) {
      // Covers ties too: IDENTITY is 0, its own negation.
      EXPECT_EQ(a.Compare(b), -b.Compare(a))
          << a.ToString() << " / " << b.ToString();
      for (const auto& c : patterns) {
        // Transitivity, tried on all 15 * 15 * 15 = 3375 triples. Here a > b means that a has the
        // higher precedence and sorts first.
        if (a > b && b > c) {
          EXPECT_TRUE(a > c)
              << a.ToString() << " > " << b.ToString() << " > " << c.ToString();
        }
      }
    }
  }
}

}  // namespace
