/*
 * Checks what a NetworkRequest stores after it is built from texts: scheme flags and type, source
 * host hashes, the lowered URL, its tokens and the unique keys. The scheme cases run as one
 * parameterized test, the rest as single tests. Several inputs are sized to pass an inline limit,
 * so that both the inline and the heap or table paths run.
 */
#include "components/adblock_engine/matcher/network_request.h"

#include <gtest/gtest.h>

#include <vector>

namespace adblock {
namespace {

// One URL and type word with the three scheme flags and the type expected from them.
struct SchemeCase {
  const char* url;
  const char* word;
  bool http;
  bool https;
  bool supported;
  RequestType type;
};

class RequestSchemeTest : public testing::TestWithParam<SchemeCase> {};

TEST_P(RequestSchemeTest, Classifies) {
  const SchemeCase& c = GetParam();
  // The source host and method stay empty, so only the URL and the word decide the outcome.
  NetworkRequest r = NetworkRequest::New(c.url, "h", "", c.word, false, "");
  EXPECT_EQ(r.is_http(), c.http) << c.url;
  EXPECT_EQ(r.is_https(), c.https) << c.url;
  EXPECT_EQ(r.is_supported(), c.supported) << c.url;
  EXPECT_EQ(r.request_type(), c.type) << c.url << " " << c.word;
}

using T = RequestType;
// Scheme and type are judged apart: "HTTPS" is unsupported, yet its word still gives kScript.
// kWebsocket can come from the scheme, whatever the word, or from the word on an https URL.
// "Image" gives kOther because words are case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    All,
    RequestSchemeTest,
    testing::Values(
        SchemeCase{"https://a.example/", "script", false, true, true,
                   T::kScript},
        SchemeCase{"http://a.example/", "image", true, false, true, T::kImage},
        SchemeCase{"HTTPS://a.example/", "script", false, false, false,
                   T::kScript},
        SchemeCase{"a.example/x", "font", false, true, true, T::kFont},
        SchemeCase{"data:text/plain,x", "", false, false, false, T::kOther},
        SchemeCase{"blob:x", "", false, false, false, T::kOther},
        SchemeCase{"ftp://x", "", false, false, false, T::kOther},
        SchemeCase{"wss://a.example/", "script", false, false, true,
                   T::kWebsocket},
        SchemeCase{"https://a.example/", "websocket", false, true, true,
                   T::kWebsocket},
        SchemeCase{"https://a", "Image", false, true, true, T::kOther},
        SchemeCase{"https://a", "main_frame", false, true, true, T::kDocument},
        SchemeCase{"https://a", "beacon", false, true, true, T::kPing},
        SchemeCase{"https://a", "xhr", false, true, true, T::kXmlHttpRequest},
        SchemeCase{"https://a", "csp_report", false, true, true,
                   T::kCspReport}));

TEST(NetworkRequestTest, SourceHashes) {
  NetworkRequest none =
      NetworkRequest::New("https://x", "x", "", "", false, "");
  // An empty source host gives an absent value, not an empty span.
  EXPECT_FALSE(none.source_hostname_hashes());

  NetworkRequest r =
      NetworkRequest::New("https://x", "x", "a.b.c.d", "", false, "");
  // Must be an ASSERT, since the next lines dereference the optional.
  ASSERT_TRUE(r.source_hostname_hashes());
  EXPECT_EQ(std::vector<uint64_t>(r.source_hostname_hashes()->begin(),
                                  r.source_hostname_hashes()->end()),
            (std::vector<uint64_t>{TokenHash("a.b.c.d"), TokenHash("b.c.d"),
                                   TokenHash("c.d"), TokenHash("d")}));

  // The final dot stays part of each hashed text and does not produce a hash of the empty string.
  NetworkRequest dot =
      NetworkRequest::New("https://x", "x", "c.d.", "", false, "");
  EXPECT_EQ(std::vector<uint64_t>(dot.source_hostname_hashes()->begin(),
                                  dot.source_hostname_hashes()->end()),
            (std::vector<uint64_t>{TokenHash("c.d."), TokenHash("d.")}));
}

TEST(NetworkRequestTest, LongSourceHostKeepsEveryHash) {
  std::string host;
  // 200 numbered labels and "example" make 201 suffixes, beyond the 128 hashes held inline.
  for (int i = 0; i < 200; ++i)
    host += "a" + std::to_string(i) + ".";
  host += "example";
  NetworkRequest r = NetworkRequest::New("https://x", "x", host, "", false, "");
  ASSERT_EQ(r.source_hostname_hashes()->size(), 201u);
  // The last hash is the shortest parent, so it shows that hashing went on to the end of the host
  // after the spill.
  EXPECT_EQ(r.source_hostname_hashes()->back(), TokenHash("example"));
  // The labels are all different, so each suffix is expected to have its own key and none is
  // dropped as a duplicate.
  EXPECT_EQ(r.domain_keys().size(), 201u);
}

TEST(NetworkRequestTest, LowerCasesAndTokenizes) {
  NetworkRequest r = NetworkRequest::New("https://A.example/Banner/Ad.JS",
                                         "a.example", "", "", false, "");
  EXPECT_EQ(r.url(), "https://A.example/Banner/Ad.JS");
  EXPECT_EQ(r.url_lower(), "https://a.example/banner/ad.js");
  // At least one real token and the closing 0 must be there before both ends are read.
  ASSERT_GE(r.tokens().size(), 2u);
  EXPECT_EQ(r.tokens()[r.tokens().size() - 1], 0u);
  EXPECT_EQ(r.tokens()[0], TokenHash("https"));

  // Only ASCII letters change: the bytes of "\xC3\x89" would read as "C"
  // and an unprintable byte if their top bit were ignored.
  NetworkRequest latin =
      NetworkRequest::New("https://X.example/\xC3\x89\xC3\x9A/ABCDEFGHIJ@[`{Z",
                          "x.example", "", "", false, "");
  // "@", "[", "`" and "{" are the direct neighbours of the ASCII letter ranges, so a range check
  // that is off by one would change them.
  EXPECT_EQ(latin.url_lower(),
            "https://x.example/\xC3\x89\xC3\x9A/abcdefghij@[`{z");
  // Past the inline buffer the lowered copy lives on the heap.
  const std::string long_url = "https://A.example/" + std::string(2000, 'Q');
  // The URL has 18 + 2000 = 2018 bytes, more than the 1024 held inline. The request views
  // long_url, so the string has to stay alive as long as the request.
  NetworkRequest long_request =
      NetworkRequest::New(long_url, "a.example", "", "", false, "");
  EXPECT_EQ(long_request.url_lower(),
            "https://a.example/" + std::string(2000, 'q'));

  // "x" gives no token, so the closing 0 is the only entry.
  NetworkRequest bare = NetworkRequest::New("x", "", "", "", false, "");
  ASSERT_EQ(bare.tokens().size(), 1u);
  EXPECT_EQ(bare.tokens()[0], 0u);
}

TEST(NetworkRequestTest, RepeatedTokensGiveOneKeyEach) {
  std::string url = "https://x.example/";
  // These repeats, with "https" and "example", are more tokens than the buffer holds, and far more
  // than the 32 up to which UniqueKeys uses its bit mask, so its table is used.
  for (int i = 0; i < 255; ++i)
    url += "ad/";
  NetworkRequest r = NetworkRequest::New(url, "x.example", "", "", false, "");
  EXPECT_EQ(r.tokens().size(), 256u);
  // https, example, ad, and the final 0 ("x" is too short).
  EXPECT_EQ(r.token_keys().size(), 4u);
  // Keys keep first-seen order, so the closing 0 comes last and is still there although the buffer
  // is full.
  EXPECT_EQ(r.token_keys().back(), 0u);
}

TEST(NetworkRequestTest, Methods) {
  // Case is ignored for methods, unlike for request-type words.
  EXPECT_EQ(ParseRequestMethod("GET"), RequestMethod::kGet);
  EXPECT_EQ(ParseRequestMethod("pOsT"), RequestMethod::kPost);
  EXPECT_EQ(ParseRequestMethod("BREW"), RequestMethod::kOther);
  EXPECT_EQ(ParseRequestMethod(""), std::nullopt);
}

}  // namespace
}  // namespace adblock
