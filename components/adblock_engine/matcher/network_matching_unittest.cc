/*
 * Checks the pure helpers behind the network answer against small tables of texts: parameter
 * removal, query splitting, redirect options and CSP directives. Each case pairs an input with its
 * exact result, so the tables also pin down edge cases such as empty pieces, ties and numbers out
 * of range. No rule index, regex cache or request is built, and CheckRequest and
 * CollectCspDirectives are not called here.
 */
#include "components/adblock_engine/matcher/network_matching.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace adblock {
namespace {

// An empty piece counts as a piece: "a=1&&utm=x" keeps "a=1" and "", which join to "a=1&".
// "&utm=x" keeps a single empty piece, so the query is empty and loses its "?" as well.
TEST(RemoveQueryParamsTest, Table) {
  const std::string_view utm[] = {"utm"};
  const struct {
    const char* url;
    std::optional<std::string> rewritten;
  } kCases[] = {
      {"https://a.example/p?a=1&utm=x&b=2", "https://a.example/p?a=1&b=2"},
      {"https://a.example/p?utm=x", "https://a.example/p"},
      {"https://a.example/p?utm=x#top", "https://a.example/p#top"},
      {"https://a.example/p?a=1&utm=x#top", "https://a.example/p?a=1#top"},
      {"https://a.example/p?a=1&&utm=x", "https://a.example/p?a=1&"},
      {"https://a.example/p?&utm=x#f", "https://a.example/p#f"},
      {"https://a.example/p?utm=x&utm=y&a", "https://a.example/p?a"},
      {"https://a.example/p?a=b=c&utm=1", "https://a.example/p?a=b=c"},
      // A "#" before the query belongs to the part before it.
      {"https://a.example/p#f?utm=x", "https://a.example/p#f"},
      // Kept: empty values, bare keys, other cases, keys in the fragment.
      {"https://a.example/p?utm=", std::nullopt},
      {"https://a.example/p?utm", std::nullopt},
      {"https://a.example/p?UTM=x", std::nullopt},
      {"https://a.example/p?a=1#utm=x", std::nullopt},
      {"https://a.example/p", std::nullopt},
      {"https://a.example/p?", std::nullopt},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(RemoveQueryParams(c.url, utm), c.rewritten) << c.url;

  const std::string_view two[] = {"a", "b"};
  // Both ends of the query go, and the parameter left between them must not keep a stray "&" on
  // either side.
  EXPECT_EQ(RemoveQueryParams("/p?a=1&c=3&b=2", two), "/p?c=3");
  // Without names no parameter can go, so the result is nothing rather than a copy of the URL.
  EXPECT_EQ(RemoveQueryParams("/p?a=1", {}), std::nullopt);
}

TEST(QueryParamSplitterTest, KeepsEmptyPieces) {
  QueryParamSplitter splitter("a=1&&b&");
  std::vector<std::pair<std::string, std::optional<std::string>>> pieces;
  for (QueryParam p; splitter.Next(&p);) {
    pieces.emplace_back(
        std::string(p.key),
        p.value ? std::optional<std::string>(*p.value) : std::nullopt);
  }
  // Three "&" give four pieces. "b" has no "=", so its value is absent, which is not the same as
  // the empty value of "b=".
  const decltype(pieces) expected = {
      {"a", "1"}, {"", std::nullopt}, {"b", std::nullopt}, {"", std::nullopt}};
  EXPECT_EQ(pieces, expected);
}

TEST(ParseRedirectTargetTest, Table) {
  // The number must fit int32_t: 2147483647 is taken as a priority, while one more leaves the
  // whole text as the name at priority 0 instead of being clamped. In "a:1:2" just the last ":"
  // separates, so "a:1" is the name.
  const struct {
    const char* option;
    const char* name;
    int32_t priority;
  } kCases[] = {
      {"noop.js", "noop.js", 0},
      {"a.js:5", "a.js", 5},
      {"x:+7", "x", 7},
      {"a.js:-3", "a.js", -3},
      {"x:", "x:", 0},
      {"noop:js", "noop:js", 0},
      {"x:+", "x:+", 0},
      {"x:+-1", "x:+-1", 0},
      {"x:2147483647", "x", 2147483647},
      {"x:-2147483648", "x", -2147483647 - 1},
      {"x:2147483648", "x:2147483648", 0},
      {"x:99999999999999999999", "x:99999999999999999999", 0},
      {"a:1:2", "a:1", 2},
  };
  for (const auto& c : kCases) {
    const RedirectTarget t = ParseRedirectTarget(c.option);
    EXPECT_EQ(t.name, c.name) << c.option;
    EXPECT_EQ(t.priority, c.priority) << c.option;
  }
}

TEST(ChooseRedirectResourceTest, PriorityOrderAndCancelling) {
  using C = RedirectCandidate;
  // The expected name comes without its priority. An option without a number has priority 0, so
  // "b.js" beats "a.js:-3" but loses to "a.js:6"; at equal priority the earlier candidate wins.
  const struct {
    std::vector<C> candidates;
    std::optional<std::string_view> chosen;
  } kCases[] = {
      {{C{false, "a.js:5"}, C{false, "b.js:10"}}, "b.js"},
      {{C{false, "a.js"}, C{false, "b.js"}}, "a.js"},
      {{C{false, "a.js:-3"}, C{false, "b.js"}}, "b.js"},
      {{C{false, "a.js:5"}, C{false, "b.js:5"}}, "a.js"},
      // Exceptions cancel exactly their own text, wherever they come.
      {{C{false, "a.js:5"}, C{true, "a.js:5"}}, std::nullopt},
      {{C{false, "a.js"}, C{false, "a.js:6"}, C{true, "a.js:5"}}, "a.js"},
      {{C{true, "a.js"}, C{false, "a.js"}, C{false, "b.js:-1"}}, "b.js"},
      {{C{false, std::nullopt}, C{true, std::nullopt}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (size_t i = 0; i < std::size(kCases); ++i)
    EXPECT_EQ(ChooseRedirectResource(kCases[i].candidates), kCases[i].chosen)
        << "case " << i;
}

TEST(JoinCspDirectivesTest, SetsExceptionsAndUnsafeText) {
  using C = CspCandidate;
  // Takes a vector so that the cases can be written as braced lists. The result owns its text, so
  // it may outlive the candidates.
  auto join = [](std::vector<C> candidates) {
    return JoinCspDirectives(candidates);
  };
  EXPECT_EQ(
      join({C{false, "script-src 'none'"}, C{false, "script-src 'none'"}}),
      "script-src 'none'");
  // The order of the joined directives is not defined, so both orders pass.
  const std::optional<std::string> both =
      join({C{false, "script-src 'none'"}, C{false, "object-src 'none'"}});
  EXPECT_TRUE(both == "script-src 'none',object-src 'none'" ||
              both == "object-src 'none',script-src 'none'")
      << both.value_or("(none)");
  EXPECT_EQ(join({C{false, "script-src 'none'"}, C{false, "img-src 'self'"},
                  C{true, "script-src 'none'"}}),
            "img-src 'self'");
  // A text differing in a space is another directive.
  EXPECT_EQ(
      join({C{false, "script-src 'none'"}, C{true, "script-src  'none'"}}),
      "script-src 'none'");
  EXPECT_EQ(join({C{false, "script-src 'none'"}, C{true, std::nullopt}}),
            std::nullopt);
  EXPECT_EQ(join({C{true, "script-src 'none'"}}), std::nullopt);
  // A blocking rule without a directive adds nothing; it does not produce an empty string.
  EXPECT_EQ(join({C{false, std::nullopt}}), std::nullopt);
  EXPECT_EQ(join({}), std::nullopt);
  // Header injection from list text never leaves the engine.
  const std::string_view kUnsafe[] = {"script-src 'none'\r\nSet-Cookie: a=b",
                                      "a\rb",
                                      "a\nb",
                                      "a\tb",
                                      std::string_view("a\0b", 3),
                                      "a\x1b"
                                      "b",
                                      "a\x7f"};
  // The case with a NUL byte is built with an explicit length, since a plain literal would end at
  // the NUL and test just "a".
  for (std::string_view unsafe : kUnsafe)
    EXPECT_FALSE(IsSafeCspDirective(unsafe)) << unsafe;
  // The unsafe directive is dropped whole; the harmless text before the line break is not kept.
  EXPECT_EQ(join({C{false, "img-src 'self'\r\nX-Evil: 1"}}), std::nullopt);
  EXPECT_EQ(join({C{false, "a\nb"}, C{false, "img-src 'self'"}}),
            "img-src 'self'");
  // Bytes from 0x80 up are allowed. Where char is signed they are negative, so a plain comparison
  // with 0x20 would wrongly reject them.
  EXPECT_TRUE(
      IsSafeCspDirective("default-src 'self' https://\xC3\xA9.example"));
}

}  // namespace
}  // namespace adblock
