#include "components/pelva_palisar/browser/domain_resolver.h"

#include <gtest/gtest.h>

#include <string>

namespace pelva_palisar {
namespace {

struct Range {
  uint32_t start;
  uint32_t end;
  friend bool operator==(const Range&, const Range&) = default;
};

Range Resolve(const std::string& host) {
  const uint64_t packed = ResolveDomainPosition(host);
  return Range{static_cast<uint32_t>(packed),
               static_cast<uint32_t>(packed >> 32)};
}

TEST(ResolveDomainPositionTest, Table) {
  const struct {
    std::string host;
    Range range;
  } kCases[] = {
      {"www.example.com", {4, 15}},
      {"example.com", {0, 11}},
      {"a.b.example.co.uk", {4, 17}},
      // Private registries count: each user's site is its own domain.
      {"foo.github.io", {0, 13}},
      {"x.foo.github.io", {2, 15}},
      // A bare public suffix or an address has no registrable domain: an
      // empty range at the host's end.
      {"com", {3, 3}},
      {"co.uk", {5, 5}},
      {"github.io", {9, 9}},
      {"192.168.0.1", {11, 11}},
      {"1.2.3.4.5", {9, 9}},
      {"0x7f.1", {6, 6}},
      {"[::1]", {5, 5}},
      {"::1", {3, 3}},
      {"localhost", {9, 9}},
      {"", {0, 0}},
      // The range stays a suffix of the host, trailing dot included.
      {"www.example.com.", {4, 16}},
      {"www.xn--mnchen-3ya.de", {4, 21}},
      {"www.münchen.de", {4, 15}},
      {std::string("a\0b.com", 7), {7, 7}},
      // One label in front of a domain under a two-label suffix.
      {"www.example.co.uk", {4, 17}},
      {"example.co.uk", {0, 13}},
      // The canonical, lower-case domain does not occur in the host: the
      // whole host answers.
      {"WWW.Example.COM", {0, 15}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Resolve(c.host), c.range) << c.host;
  }
}

TEST(DomainToAsciiTest, AsciiIsUnchangedAndTheRestConverted) {
  EXPECT_EQ(DomainToAscii("Ads.Example"), "Ads.Example");
  EXPECT_EQ(DomainToAscii("a_b..c"), "a_b..c");  // no check for ASCII
  EXPECT_EQ(DomainToAscii(""), "");
  EXPECT_EQ(DomainToAscii("münchen.de"), "xn--mnchen-3ya.de");
  EXPECT_EQ(DomainToAscii("MÜNCHEN.de"), "xn--mnchen-3ya.de");
  EXPECT_EQ(DomainToAscii("faß.de"), "xn--fa-hia.de");  // non-transitional
  EXPECT_EQ(DomainToAscii("日本.jp"), "xn--wgv71a.jp");
  EXPECT_EQ(DomainToAscii("xn--a\xC3\xA9.example"), std::nullopt);
  EXPECT_EQ(DomainToAscii(std::string("\xC3\xA9\0x", 4)), std::nullopt);
}

// The URL Standard's UTS #46 settings: the bidi and joiner rules apply,
// hyphen placement does not.
TEST(DomainToAsciiTest, BidiAndJoinerRulesButNoHyphenRule) {
  static const struct {
    std::string_view host;
    std::optional<std::string_view> ascii;
  } kCases[] = {
      {"\u05D0\u05D1.example", "xn--4dbc.example"},
      {"\u05D0\u05D1a.example", std::nullopt},  // right-to-left label with "a"
      {"a\u200Db.example", std::nullopt},        // joiner without a virama
      {"-\u00FC.example", "xn----eha.example"},
      {"\u00FC-.example", "xn----dha.example"},
  };
  for (const auto& c : kCases) {
    const std::optional<std::string> ascii = DomainToAscii(c.host);
    EXPECT_EQ(ascii.has_value(), c.ascii.has_value()) << c.host;
    if (ascii && c.ascii)
      EXPECT_EQ(*ascii, *c.ascii) << c.host;
  }
}

TEST(DomainToAsciiTest, EngineFormRetriesWithRoom) {
  char small[4];
  const std::string host = "münchen.de";
  EXPECT_EQ(DomainToAsciiForEngine(host.data(), host.size(), small, 4), 17u);
  char big[32];
  ASSERT_EQ(DomainToAsciiForEngine(host.data(), host.size(), big, 32), 17u);
  EXPECT_EQ(std::string(big, 17), "xn--mnchen-3ya.de");
  EXPECT_EQ(DomainToAsciiForEngine("xn--a\xC3\xA9", 7, big, 32),
            DOMAIN_TO_ASCII_FAILED);
}

TEST(CppDomainResolverTest, AnswersTheEngineWithOffsets) {
  const DomainResolver resolver = CppDomainResolver();
  // In this order: each host right after itself, after a host that differs
  // in case or length only, and again after others, so a remembered answer
  // is never given for another host.
  struct Case {
    const char* host;
    uint32_t start;
    uint32_t end;
  } const kCases[] = {
      {"ads.news.example.org", 9, 20},
      {"ads.news.example.org", 9, 20},
      {"ADS.news.example.org", 9, 20},
      {"news.example.org", 5, 16},
      {"example.org", 0, 11},
      {"org", 3, 3},
      {"", 0, 0},
      {"", 0, 0},
      {"127.0.0.1", 9, 9},
      {"ads.news.example.org", 9, 20},
      {"Example.ORG", 0, 11},
  };
  for (const Case& c : kCases) {
    const std::string_view host(c.host);
    const HostDomainRange range =
        resolver.get_host_domain(resolver.context, host.data(), host.size());
    EXPECT_EQ(range.start, c.start) << c.host;
    EXPECT_EQ(range.end, c.end) << c.host;
    const uint64_t packed = ResolveDomainPosition(std::string(host));
    EXPECT_EQ(range.start, static_cast<uint32_t>(packed)) << c.host;
    EXPECT_EQ(range.end, static_cast<uint32_t>(packed >> 32)) << c.host;
  }
}

}  // namespace
}  // namespace pelva_palisar
