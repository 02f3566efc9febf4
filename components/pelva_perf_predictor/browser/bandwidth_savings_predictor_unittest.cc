/*
 * Pins the savings model by numbers and by log text: first its tables (positions, names, weights),
 * then the bare regression, then the whole estimate. The table tests need no set-up, while the
 * tests on ModelLogTest raise the log level of two source files and read back what was captured.
 * The estimate test feeds hand-made feature maps to one predictor through SetForTesting(), so
 * neither a registry nor page events take part. Changing a weight, a mean or a feature's position
 * is meant to show up here as a changed number.
 */
#include "components/pelva_perf_predictor/browser/bandwidth_savings_predictor.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "base/logging.h"
#include "base/test/scoped_log_capture.h"
#include "components/pelva_perf_predictor/browser/bandwidth_linreg.h"
#include "components/pelva_perf_predictor/browser/savings_model_tables.h"

namespace pelva_perf_predictor {
namespace {

// The model's files log at levels 2 and 3; every line is captured.
class ModelLogTest : public testing::Test {
 protected:
  void SetUp() override {
    logging::SetVModule("bandwidth_linreg=3,bandwidth_savings_predictor=3");
  }
  // The levels set in SetUp() are global to the logging code, so they are cleared here to keep
  // them from reaching later tests.
  void TearDown() override { logging::SetVModule(""); }

  // Copies the messages in the order they were captured, so the result stays valid after log_ is
  // cleared.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log_.entries()) {
      lines.push_back(entry.message);
    }
    return lines;
  }
  std::string Joined() const {
    std::string all;
    for (const std::string& line : Lines()) {
      all += line + "\n";
    }
    return all;
  }

  base::test::ScopedLogCapture log_;
};

// Weights and inputs are matched by position alone, so a name that moves in kFeatureOrder silently
// takes over another feature's weight. The spot checks cover both ends of the page features and of
// the entity features.
TEST(SavingsModelTablesTest, PositionsNamesAndMembership) {
  const struct {
    size_t position;
    const char* name;
  } kPositions[] = {
      {0, "adblockRequests"},
      {22, "resources.total.size"},
      {23, "thirdParties.Google Analytics.blocked"},
      {212, "thirdParties.Yandex APIs.blocked"},
  };
  for (const auto& c : kPositions) {
    EXPECT_EQ(c.name, kFeatureOrder[c.position].view()) << c.position;
  }
  // Entity k must sit at kNumPageFeatures + k, so the entity table and the tail of kFeatureOrder
  // have to be reordered together.
  for (size_t k = 0; k < kNumRelevantEntities; ++k) {
    EXPECT_EQ("thirdParties." + std::string(kRelevantEntities[k]) + ".blocked",
              kFeatureOrder[kNumPageFeatures + k].view())
        << k;
  }
  std::vector<std::string_view> names;
  for (const FeatureName& name : kFeatureOrder) {
    names.push_back(name.view());
  }
  // adjacent_find() compares neighbours only; sorting first brings equal names together, so
  // reaching the end proves that no feature name occurs twice.
  std::ranges::sort(names);
  EXPECT_EQ(names.end(), std::ranges::adjacent_find(names));

  // Membership is an exact, case-sensitive match. "unpkg" and "Unpkg" are both accepted as
  // spellings of their own, while a lower-case "google analytics" or one with a trailing space is
  // refused.
  const struct {
    const char* name;
    bool member;
  } kMembers[] = {
      {"unpkg", true},
      {"Unpkg", true},
      {"Google Analytics", true},
      {"google analytics", false},
      {"Google Analytics ", false},
      {"Cloudflare", true},
      {"Cloudflare CDN", true},
      {"", false},
  };
  for (const auto& c : kMembers) {
    EXPECT_EQ(c.member, IsRelevantEntity(c.name)) << '"' << c.name << '"';
  }
}

TEST(SavingsModelTablesTest, TellingWeights) {
  // Compared for exact equality, so the tables must hold the same doubles, not rounded ones. The
  // zero weights at 1, 25 and 37 matter too: those features keep their position although they add
  // nothing to the sum.
  const struct {
    size_t position;
    double weight;
  } kWeights[] = {
      {0, 0.12337659866050482},
      {1, 0},
      {19, 0.048919735990114545},
      {82, -1.3967255076899114},
      {188, 1.157031326454923},
      {134, 0.6882150688542139},
      {101, -0.6666677255779397},
      {66, -0.6601745015855838},
      {44, 0.5984031539555243},
      {51, 0.5819796534516541},
      {30, 0.39537140102916657},
      {23, 0.03710665420979194},
      {24, 0.014291396463246602},
      {25, 0},
      {37, 0},
  };
  for (const auto& c : kWeights) {
    EXPECT_EQ(c.weight, kModelWeights[c.position])
        << kFeatureOrder[c.position].view();
  }
  EXPECT_EQ(5.085407773814489, kModelIntercept);
}

TEST_F(ModelLogTest, LinregAtTheMeansIsTheIntercept) {
  // The entity inputs stay 0 and each page input equals its own mean, so it scales to 0. Only the
  // intercept is left, and the result is ten to that power: 10^5.0854078 is about 121732.85.
  std::array<double, kNumFeatures> input{};
  for (size_t i = 0; i < kNumPageFeatures; ++i) {
    input[i] = kFeatureScaling[i].mean;
  }
  EXPECT_NEAR(121732.8455, LinregPredict(input), 0.01);
  // Inputs at their means are no outliers, so the regression has nothing to log even at level 3.
  EXPECT_TRUE(Lines().empty()) << Joined();
}

TEST_F(ModelLogTest, Estimates) {
  const GURL kPage("https://news.example/");
  // No scaled feature is called transfer.total.size, so the loop leaves the 1000 in place, as the
  // expected download line of that case confirms.
  FeatureMap at_means = {{"transfer.total.size", 1000}};
  for (const FeatureScaling& scaling : kFeatureScaling) {
    at_means[std::string(scaling.name)] = scaling.mean;
  }
  // The rows that give 0 differ in how far they get, and the log lines tell them apart. A page
  // that is not http(s), or that transferred nothing, logs nothing; one without blocked requests
  // logs its download size and stops; an outlier goes through the prediction and ends with a
  // saving of 0 bytes. The rows with 83 and 84 requests stand on either side of kOutlierThreshold:
  // 84 scales to 6.03324 and is refused.
  const struct {
    const char* what;
    GURL url;
    FeatureMap features;
    double bytes;
    // Substrings of the captured lines, in order; no line holds one of
    // `absent` (where "" stands for any line).
    std::vector<std::string> lines;
    std::vector<std::string> absent;
  } kCases[] = {
      {"one blocked request alone",
       kPage,
       {{"transfer.total.size", 1000}, {"adblockRequests", 1}},
       84881.345,
       {"https://news.example/ total download size 1000 bytes",
        "Predicting on feature map:", "adblockRequests :: 1",
        "transfer.total.size :: 1000",
        "https://news.example/ estimated saving 84881.3 bytes"},
       {"Outlier"}},
      {"every page feature at its mean",
       kPage,
       at_means,
       121732.846,
       {"total download size 1000 bytes", "estimated saving 121733 bytes"},
       {"Outlier"}},
      {"83 blocked requests are no outlier",
       kPage,
       {{"transfer.total.size", 1e6}, {"adblockRequests", 83}},
       584428.909,
       {"estimated saving 584429 bytes"},
       {"Outlier"}},
      {"84 blocked requests are an outlier",
       kPage,
       {{"transfer.total.size", 1e6}, {"adblockRequests", 84}},
       0,
       {"Outlier feature adblockRequests with value 6.03324",
        "Feature set has outliers, return 0",
        "https://news.example/ estimated saving 0 bytes"},
       {}},
      {"of two outliers only the lower index is named",
       kPage,
       {{"transfer.total.size", 1e6},
        {"adblockRequests", 84},
        {"resources.image.requestCount", 1e6}},
       0,
       {"Outlier feature adblockRequests"},
       {"resources.image.requestCount with value"}},
      {"an empty map", kPage, {}, 0, {}, {""}},
      {"nothing transferred",
       kPage,
       {{"transfer.total.size", 0}, {"adblockRequests", 3}},
       0,
       {},
       {""}},
      {"no blocked request",
       kPage,
       {{"transfer.total.size", 500}},
       0,
       {"total download size 500 bytes"},
       {"Predicting", "estimated"}},
      {"zero blocked requests",
       kPage,
       {{"transfer.total.size", 500}, {"adblockRequests", 0}},
       0,
       {"total download size 500 bytes"},
       {"Predicting", "estimated"}},
      {"a file page",
       GURL("file:///home/a.html"),
       {{"transfer.total.size", 500}, {"adblockRequests", 3}},
       0,
       {},
       {""}},
      {"an internal page",
       GURL("tessal://settings/"),
       {{"transfer.total.size", 500}, {"adblockRequests", 3}},
       0,
       {},
       {""}},
      {"an entity outside the set and other names change nothing",
       kPage,
       {{"transfer.total.size", 1000},
        {"adblockRequests", 1},
        {"thirdParties.Nobody Inc.blocked", 1},
        {"resources.extra.size", 5}},
       84881.345,
       {"estimated saving 84881.3 bytes"},
       {}},
  };
  // One predictor can serve all rows because SetForTesting() replaces both the URL and the
  // features, and estimating changes nothing. The registry may be null since no blocked URL is
  // reported.
  BandwidthSavingsPredictor predictor(nullptr);
  for (const auto& c : kCases) {
    // Without this, lines of an earlier row could satisfy `lines` or trip `absent` in this one.
    log_.Clear();
    predictor.SetForTesting(c.url, c.features);
    EXPECT_NEAR(c.bytes, predictor.EstimateSavedBytes(), 0.001) << c.what;
    const std::vector<std::string> lines = Lines();
    // The search only moves forward, which is what enforces the order. `next` stays on a matching
    // line, so two neighbouring substrings may be found in the same line. A substring that is not
    // found drives `next` to the end, and the ones after it then fail as well.
    size_t next = 0;
    for (const std::string& expected : c.lines) {
      while (next < lines.size() &&
             lines[next].find(expected) == std::string::npos) {
        ++next;
      }
      EXPECT_LT(next, lines.size())
          << c.what << ": no line \"" << expected << "\" in order\n"
          << Joined();
    }
    for (const std::string& absent : c.absent) {
      for (const std::string& line : lines) {
        EXPECT_EQ(std::string::npos, line.find(absent))
            << c.what << ": unexpected line " << line;
      }
    }
  }
}

TEST(BandwidthSavingsPredictorTest, SanityRule) {
  constexpr double kMiB = 1024 * 1024;
  // Both conditions must hold for an estimate to be dropped. 30 MiB / 6 is 5 MiB, which is more
  // than 4 MiB transferred (dropped) but less than 6 MiB (kept). 19 MiB is kept even against a
  // single byte, and so is exactly 20 MiB because the comparison is strict; one byte more is
  // dropped.
  const struct {
    double estimate;
    double transferred;
    bool kept;
  } kCases[] = {
      {30 * kMiB, 4 * kMiB, false}, {30 * kMiB, 6 * kMiB, true},
      {19 * kMiB, 1, true},         {20 * kMiB, 1, true},
      {20 * kMiB + 1, 1, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.kept, IsPlausibleEstimate(c.estimate, c.transferred))
        << c.estimate << " against " << c.transferred;
  }
}

TEST(BandwidthSavingsPredictorTest, AbsentPageFeaturesAreNoOutliers) {
  // An absent feature reads as 0, which lies mean / standard_deviation below its mean. Were that
  // distance over the threshold for some feature, a page could be refused merely for lacking it,
  // so new scaling values have to keep within this bound.
  for (const FeatureScaling& scaling : kFeatureScaling) {
    EXPECT_LE(scaling.mean / scaling.standard_deviation, kOutlierThreshold)
        << scaling.name;
  }
}

}  // namespace
}  // namespace pelva_perf_predictor
