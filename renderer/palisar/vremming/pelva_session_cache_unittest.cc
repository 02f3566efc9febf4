/*
 * Checks the cache against pinned numbers and against its own rules, using caches built from a
 * URL, a token and an optional fake client. The pinned seed words, generator output and string
 * catch a change that alters the values sites see even when the cache stays consistent with
 * itself. The fake client counts its calls, which shows whether and how often the constructor asks
 * it. Feature state has to be set before a cache is built, because the constructor reads it.
 */
#include "renderer/palisar/vremming/pelva_session_cache.h"

#include <climits>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include "base/command_line.h"
#include "base/test/scoped_feature_list.h"
#include "components/pelva_palisar/core/common/features.h"
#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using T = ContentSettingsType;
using L = VremmingLevel;

using FakeLevelSource = FixedLevelSource;

PelvaSessionCache::Inputs InputsFor(std::string_view url,
                                    uint64_t token,
                                    VremmingLevelSource* client) {
  return {.top_origin = url::Origin::Create(GURL(url)),
          .session_key = token,
          .client = client};
}

TEST(PelvaSessionCacheTest, SeedWordKnownAnswers) {
  // The first two rows share a seed word because subdomain, port and path do not reach the key. In
  // the third, co.uk is a registry, so the site is news.co.uk as a whole and gets another word.
  static const struct {
    uint64_t token;
    const char* url;
    uint64_t seed_word;
  } kCases[] = {
      {12345, "https://example.com/", 9947086677890904859ull},
      {12345, "https://www.example.com:8443/x", 9947086677890904859ull},
      {12345, "http://news.co.uk/", 13322483966045265726ull},
  };
  for (const auto& c : kCases) {
    PelvaSessionCache cache(InputsFor(c.url, c.token, nullptr));
    EXPECT_TRUE(cache.enabled()) << c.url;
    EXPECT_EQ(cache.session_key(), c.token) << c.url;
    EXPECT_EQ(cache.seed_word(), c.seed_word) << c.url;
  }
}

TEST(PelvaSessionCacheTest, GeneratorFirstOutputIsPinned) {
  // Pinned once from the engine, so that a change of its seeding shows.
  EXPECT_EQ(MakeVremmingPrng(9947086677890904859ull)(), 2612812296742721186ull);
}

TEST(PelvaSessionCacheTest, StepLfsrMovesBitsAsDescribed) {
  VremmingPrng prng = MakeVremmingPrng(7);
  for (int n = 0; n < 1000; ++n) {
    // The first four inputs are zero, all ones, then all ones with the top one and the top two
    // bits cleared; the rest come from the generator. The fixed ones guarantee both values of bit
    // 63 while the low bits are equal.
    const uint64_t v = n < 4 ? (n == 0 ? 0 : ~0ull >> (n - 1)) : prng();
    const uint64_t s = StepLfsr(v);
    auto bit = [](uint64_t x, int i) { return (x >> i) & 1; };
    for (int i = 0; i <= 61; ++i) {
      ASSERT_EQ(bit(s, i), bit(v, i + 1)) << v << " bit " << i;
    }
    // Bit 62 joins the old top bit with the feedback of bits 0 and 1: all ones gives 1 | (1 ^ 1) =
    // 1, and with the top bit cleared it gives 0 | 0 = 0.
    ASSERT_EQ(bit(s, 62), bit(v, 63) | (bit(v, 0) ^ bit(v, 1))) << v;
    ASSERT_EQ(bit(s, 63), bit(v, 1) ^ bit(v, 2)) << v;
  }
}

TEST(PelvaSessionCacheTest, NoUsableDomainLeavesCacheDisabled) {
  FakeLevelSource client(L::kMaximum);
  // The IP addresses and co.uk have no registrable domain, the file URL has no host, and the last
  // two make opaque origins, so the list reaches both early returns of the constructor. The
  // missing origin is covered by no_frame below.
  static const char* const kUrls[] = {
      "http://127.0.0.1/", "http://[::1]/",    "file:///tmp/a.html",
      "https://co.uk/",    "data:text/html,x", "about:blank",
  };
  for (const char* url : kUrls) {
    PelvaSessionCache cache(InputsFor(url, 12345, &client));
    EXPECT_FALSE(cache.enabled()) << url;
    EXPECT_EQ(cache.session_key(), 0u) << url;
    EXPECT_EQ(cache.domain_key(), (std::array<uint8_t, 32>{})) << url;
    EXPECT_EQ(cache.GetLevel(T::PELVA_WEBCOMPAT_CANVAS), L::kOff) << url;
    EXPECT_FALSE(cache.audio_params()) << url;
  }
  PelvaSessionCache no_frame({.session_key = 12345, .client = &client});
  EXPECT_FALSE(no_frame.enabled());
  // Both early returns come before the client is read, so even a client at maximum must see no
  // call.
  EXPECT_EQ(client.calls(), 0);
}

TEST(PelvaSessionCacheTest, NoClientReadsOffEverywhere) {
  PelvaSessionCache cache(InputsFor("https://a.com/", 1, nullptr));
  EXPECT_TRUE(cache.enabled());
  EXPECT_EQ(cache.default_level(), L::kOff);
  for (int type = 132; type <= 149; ++type) {
    EXPECT_EQ(cache.GetLevel(static_cast<T>(type)), L::kOff) << type;
  }
  EXPECT_FALSE(cache.audio_params());
}

TEST(PelvaSessionCacheTest, LevelsFollowClientAndStrictMode) {
  // The second row shows the split: with strict off, a client default of maximum becomes a
  // balanced default_level(), yet canvas and font stay at maximum because the client was asked
  // about each type. In the third, a default of off overrides canvas at maximum.
  static const struct {
    bool strict;
    L raw_default;
    L canvas;
    L expected_default;
    L expected_canvas;
    L expected_font;  // not set: the client's default
  } kCases[] = {
      {true, L::kMaximum, L::kMaximum, L::kMaximum, L::kMaximum, L::kMaximum},
      {false, L::kMaximum, L::kMaximum, L::kBalanced, L::kMaximum, L::kMaximum},
      {false, L::kOff, L::kMaximum, L::kOff, L::kOff, L::kOff},
      {true, L::kBalanced, L::kOff, L::kBalanced, L::kOff, L::kBalanced},
      {false, L::kBalanced, L::kMaximum, L::kBalanced, L::kMaximum,
       L::kBalanced},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << "strict " << c.strict << " raw "
                 << static_cast<int>(c.raw_default) << " canvas "
                 << static_cast<int>(c.canvas));
    // Declared before the cache and inside the loop, so the constructor sees this row's setting
    // and the next row starts afresh.
    base::test::ScopedFeatureList features;
    if (c.strict) {
      features.InitAndEnableFeature(
          features::kPelvaShowStrictFingerprintingMode);
    } else {
      features.InitAndDisableFeature(
          features::kPelvaShowStrictFingerprintingMode);
    }
    FakeLevelSource client(c.raw_default,
                           {{T::PELVA_WEBCOMPAT_CANVAS, c.canvas}});
    PelvaSessionCache cache(InputsFor("https://a.com/", 1, &client));
    EXPECT_EQ(cache.default_level(), c.expected_default);
    EXPECT_EQ(cache.GetLevel(T::PELVA_WEBCOMPAT_CANVAS), c.expected_canvas);
    EXPECT_EQ(cache.GetLevel(T::PELVA_WEBCOMPAT_FONT), c.expected_font);
    EXPECT_EQ(AllowWebFeature(&cache, T::PELVA_WEBCOMPAT_CANVAS),
              c.expected_canvas != L::kMaximum);
    // The default, the eighteen types and the audio type again.
    EXPECT_EQ(client.calls(), 20);
  }
  EXPECT_TRUE(AllowWebFeature(nullptr, T::PELVA_WEBCOMPAT_CANVAS));
}

TEST(PelvaSessionCacheTest, AudioParamsFollowAudioTypeAndDefaultLevel) {
  // The audio type decides whether the parameters exist, and the default level whether they are
  // maximum, so the last row has audio at maximum but the flag false. No feature is set here, so
  // the third row needs the strict feature to read as enabled; otherwise its default would become
  // balanced.
  static const struct {
    L default_level;
    L audio;
    bool present;
    bool maximum;
  } kCases[] = {
      {L::kBalanced, L::kBalanced, true, false},
      {L::kBalanced, L::kOff, false, false},
      {L::kMaximum, L::kBalanced, true, true},
      {L::kBalanced, L::kMaximum, true, false},
  };
  for (const auto& c : kCases) {
    FakeLevelSource client(c.default_level,
                           {{T::PELVA_WEBCOMPAT_AUDIO, c.audio}});
    PelvaSessionCache cache(InputsFor("https://example.com/", 12345, &client));
    const auto& params = cache.audio_params();
    ASSERT_EQ(params.has_value(), c.present)
        << static_cast<int>(c.default_level) << " "
        << static_cast<int>(c.audio);
    if (params) {
      EXPECT_EQ(params->maximum, c.maximum);
      EXPECT_EQ(params->seed, 9947086677890904859ull);
      EXPECT_DOUBLE_EQ(
          params->fudge_factor,
          0.99 + 9947086677890904859.0 / 18446744073709551616.0 / 100);
    }
  }
}

TEST(PelvaSessionCacheTest, DomainKeyIsPerSiteAndToken) {
  // The plain auto return type copies the array out. Returning the reference that domain_key()
  // gives would leave it dangling once the temporary cache is gone.
  auto key = [](const char* url, uint64_t token) {
    return PelvaSessionCache(InputsFor(url, token, nullptr)).domain_key();
  };
  EXPECT_EQ(key("https://a.com/", 1), key("https://sub.a.com/x", 1));
  EXPECT_EQ(key("https://a.com/", 1), key("http://a.com:81/", 1));
  EXPECT_NE(key("https://a.com/", 1), key("https://b.com/", 1));
  EXPECT_NE(key("https://a.com/", 1), key("https://a.com/", 2));
  EXPECT_NE(key("https://b.com/", 1), key("https://b.com/", 2));
}

TEST(PelvaSessionCacheTest, KeyedOffsetIsFixedPerKeyAndCoversItsRange) {
  PelvaSessionCache cache(InputsFor("https://a.com/", 1, nullptr));
  const int first = cache.AddKeyedOffset(kWindowScreenXKey, 100, 0, 8);
  EXPECT_GE(first, 100);
  EXPECT_LE(first, 108);
  EXPECT_EQ(cache.AddKeyedOffset(kWindowScreenXKey, 100, 0, 8), first);
  // The same stored offset on a base that is 105 lower: had the draw been 3, first would be 103
  // and this call would give -2.
  EXPECT_EQ(cache.AddKeyedOffset(kWindowScreenXKey, -5, 0, 8), first - 105);
  // The sum saturates instead of overflowing.
  EXPECT_EQ(cache.AddKeyedOffset(kWindowScreenXKey, INT_MAX, 0, 8), INT_MAX);

  // Token and site names are fixed, so the outcome repeats from run to run. With nine possible
  // offsets, 400 sites average about 44 per value, enough to expect each one, including both ends
  // of the range.
  std::set<int> seen;
  for (int site = 0; site < 400; ++site) {
    PelvaSessionCache other(
        InputsFor("https://s" + std::to_string(site) + ".com/", 1, nullptr));
    const int offset = other.AddKeyedOffset(kPointerScreenYKey, 0, 0, 8);
    ASSERT_GE(offset, 0) << site;
    ASSERT_LE(offset, 8) << site;
    seen.insert(offset);
  }
  EXPECT_EQ(seen.size(), 9u);
}

TEST(PelvaSessionCacheTest, RandomStrings) {
  PelvaSessionCache cache(InputsFor("https://example.com/", 12345, nullptr));
  EXPECT_EQ(GenerateSessionRandomString(cache, "seed", 0), u"");
  EXPECT_EQ(GenerateSessionRandomString(cache, "seed", 20),
            u"w3bVKs9e2bVKs9eu2Eh3");
  EXPECT_EQ(GenerateSessionRandomString(cache, "", 3).size(), 3u);
  const std::u16string long_string =
      GenerateSessionRandomString(cache, "other", 4096);
  for (char16_t c : long_string) {
    ASSERT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                (c >= u'0' && c <= u'9'))
        << static_cast<int>(c);
  }
}

TEST(PelvaSessionCacheTest, ParseSessionTokenIsStrict) {
  // The largest 64-bit value passes, while one more and the twenty nines both fail on their last
  // digit. Signs, spaces and the hex prefix fail as non-digits, wherever they stand.
  static const struct {
    const char* text;
    std::optional<uint64_t> expected;
  } kCases[] = {
      {"0", 0},
      {"12345", 12345},
      {"18446744073709551615", 18446744073709551615ull},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"12a", std::nullopt},
      {"0x10", std::nullopt},
      {"18446744073709551616", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ParseSessionToken(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(PelvaSessionCacheTest, SessionKeyWithoutUsableTokenIsRandomPerProcess) {
  base::CommandLine with_token(base::CommandLine::NO_PROGRAM);
  with_token.AppendSwitchASCII(kPelvaSessionTokenSwitch, "12345");
  EXPECT_EQ(SessionKeyFromCommandLine(with_token), 12345u);

  base::CommandLine missing(base::CommandLine::NO_PROGRAM);
  base::CommandLine malformed(base::CommandLine::NO_PROGRAM);
  malformed.AppendSwitchASCII(kPelvaSessionTokenSwitch, "12345x");
  // The key itself cannot be predicted, so only its stability is checked. It is a static inside
  // the function, so the comparison holds even if an earlier test in this process has already
  // drawn it.
  const uint64_t random_key = SessionKeyFromCommandLine(missing);
  EXPECT_EQ(SessionKeyFromCommandLine(malformed), random_key);
  EXPECT_EQ(SessionKeyFromCommandLine(missing), random_key);
}

}  // namespace
}  // namespace pelva_palisar
