// The shared request corpus against the engine and the reference matcher:
// every rule the corpus lists for a request matches that request when it is
// the only rule of a list, and the engine answers every request exactly as
// the reference does over the two real lists.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/parser/network_filter.h"
#include "components/adblock_engine/test/match_answers.h"
#include "components/adblock_engine/test/request_corpus.h"
#include "components/adblock_engine/test/test_data.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock {
namespace {

using test::Answers;
using test::Asked;
using test::CorpusRequest;

constexpr char kCorpus[] = "requests/annotated-dev.jsonl";

test::Request AsAsked(const CorpusRequest& c) {
  test::Request r;
  r.url = c.url;
  r.hostname = c.hostname;
  r.source_hostname = c.source_hostname;
  r.type = c.request_type;
  r.third_party = c.third_party;
  return r;
}

// Why a rule the corpus lists cannot match its request under the engine's
// rules, or nothing when it must. The corpus comes from an engine that
// applied every rule to top-level pages; here a rule reaches a top-level
// document only with the "document" option (or as an exception).
std::optional<std::string_view> ExpectedMiss(const NetworkFilter& rule,
                                             const CorpusRequest& c) {
  if (c.request_type == "main_frame" &&
      !(rule.mask &
        (NetworkFilterMask::TYPE_DOCUMENT | NetworkFilterMask::EXCEPTION))) {
    return "a top-level document needs the document option";
  }
  return std::nullopt;
}

class CorpusMatchingTest : public testing::TestWithParam<Asked> {
 protected:
  void SetUp() override {
    adblock::test::InstallTestDomainServices();
    std::optional<std::string> corpus = test::ReadTestData(kCorpus);
    if (!corpus)
      GTEST_SKIP() << "shared data absent: " << kCorpus;
    std::string error;
    auto requests = test::ParseRequestCorpus(*corpus, &error);
    ASSERT_TRUE(requests) << error;
    requests_ = std::move(*requests);
  }

  std::vector<CorpusRequest> requests_;
};

// Why `parsed`, alone in a list, does not show in its request's answer, or
// nothing when it does.
std::optional<std::string> Miss(Asked asked,
                                std::string_view rule,
                                const ParseResult<NetworkFilter>& parsed,
                                const CorpusRequest& c,
                                std::string_view resources) {
  if (!parsed)
    return "not a network rule";
  std::unique_ptr<Answers> answers = test::BuildAnswers(asked, rule);
  if (parsed->flags & NetworkFilterFlags::REDIRECT)
    answers->UseResources(resources);
  if (parsed->tag)
    answers->EnableTag(parsed->tag->text());
  test::Request r = AsAsked(c);
  if (parsed->flags & NetworkFilterFlags::CSP) {
    if (parsed->mask & NetworkFilterMask::EXCEPTION)
      return std::nullopt;  // nothing to see without a rule to cancel
    if (answers->Csp(r).empty())
      return "no CSP directives";
    return std::nullopt;
  }
  const RequestMatchResult result = answers->Match(r);
  if (parsed->mask & NetworkFilterMask::EXCEPTION) {
    if (!result.has_exception)
      return "no exception: " + test::Describe(result);
  } else if (!result.matched && !result.redirect) {
    return "not matched: " + test::Describe(result);
  }
  return std::nullopt;
}

TEST_P(CorpusMatchingTest, EveryListedRuleMatchesItsRequest) {
  const std::string resources =
      test::ReadTestData("resources/redirects.json").value_or("");
  std::string misses;
  size_t miss_count = 0;
  size_t explained = 0;
  size_t checked = 0;
  for (const CorpusRequest& c : requests_) {
    for (const std::string& rule : c.filters) {
      ++checked;
      const ParseResult<NetworkFilter> parsed =
          NetworkFilter::Parse(rule, false);
      const std::optional<std::string> miss =
          Miss(GetParam(), rule, parsed, c, resources);
      const std::optional<std::string_view> expected =
          parsed ? ExpectedMiss(parsed.value(), c) : std::nullopt;
      if (miss.has_value() == expected.has_value()) {
        explained += expected.has_value();
        continue;
      }
      ++miss_count;
      misses += "\n  " + rule + " for " + c.type + " " + c.url + " from " +
                c.source_url + ": " +
                miss.value_or("matches, though expected not to: " +
                              std::string(expected.value_or("")));
    }
  }
  RecordProperty("explained_misses", static_cast<int>(explained));
  EXPECT_EQ(miss_count, 0u) << "of " << checked << " rules:" << misses;
}

INSTANTIATE_TEST_SUITE_P(Reference,
                         CorpusMatchingTest,
                         testing::Values(Asked::kReference));
INSTANTIATE_TEST_SUITE_P(Engine,
                         CorpusMatchingTest,
                         testing::Values(Asked::kEngine));

}  // namespace
}  // namespace adblock

namespace adblock {
namespace {

// The token-indexed, optimised engine and the rule-by-rule reference give the
// same answer to every corpus request over the two real lists.
TEST(CorpusAgreementTest, EngineAnswersAsTheReferenceDoes) {
  adblock::test::InstallTestDomainServices();
  const std::optional<std::string> corpus = test::ReadTestData(kCorpus);
  const std::optional<std::string> easylist =
      test::ReadTestData("lists/easylist.txt");
  const std::optional<std::string> easyprivacy =
      test::ReadTestData("lists/easyprivacy.txt");
  const std::optional<std::string> resources =
      test::ReadTestData("resources/redirects.json");
  if (!corpus || !easylist || !easyprivacy || !resources)
    GTEST_SKIP() << "shared lists, resources or corpus absent";
  std::string error;
  auto requests = test::ParseRequestCorpus(*corpus, &error);
  ASSERT_TRUE(requests) << error;

  const std::string_view lists[] = {*easylist, *easyprivacy};
  std::unique_ptr<Answers> engine = test::BuildAnswers(Asked::kEngine, lists);
  std::unique_ptr<Answers> reference =
      test::BuildAnswers(Asked::kReference, lists);
  ASSERT_TRUE(engine->UseResources(*resources));
  ASSERT_TRUE(reference->UseResources(*resources));

  size_t matched = 0;
  size_t disagreements = 0;
  std::string report;
  for (const CorpusRequest& c : *requests) {
    const test::Request r = AsAsked(c);
    const RequestMatchResult expected = reference->Match(r);
    const RequestMatchResult actual = engine->Match(r);
    matched += expected.matched;
    std::string e = test::Describe(expected);
    std::string a = test::Describe(actual);
    if (c.request_type == "main_frame" || c.request_type == "sub_frame") {
      e += " csp=" + reference->Csp(r);
      a += " csp=" + engine->Csp(r);
    }
    if (e == a)
      continue;
    ++disagreements;
    report += "\n  " + c.type + " " + c.url + " from " + c.source_url +
              "\n    reference: " + e + "\n    engine:    " + a;
  }
  RecordProperty("reference_matched", static_cast<int>(matched));
  EXPECT_EQ(disagreements, 0u)
      << "of " << requests->size() << " requests:" << report;
}

}  // namespace
}  // namespace adblock
