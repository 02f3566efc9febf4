/*
 * Tests bucket shapes, recording through functions and macros, HistogramTester and the one-shape
 * rule. Histograms outlive the test that creates them, so each test uses names of its own; reusing
 * one with another shape would trip the DCHECK in the factories. Most tests create a
 * HistogramTester first, then record, then compare what was added since. The shape tests instead
 * take the pointer from the factory and inspect its boundaries directly.
 */
#include <stddef.h>

#include <algorithm>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "base/metrics/histogram.h"
#include "base/metrics/histogram_functions.h"
#include "base/metrics/histogram_macros.h"
#include "base/metrics/statistics_recorder.h"
#include "base/test/gtest_util.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/time/time.h"

namespace base {
namespace {

using ::testing::ElementsAre;

// kMaxValue repeats kSecond, so the derived exclusive maximum is 3 and the values 0, 1 and 2 each
// have a bucket.
enum class Source { kNone, kFirst, kSecond, kMaxValue = kSecond };

TEST(HistogramTest, ExactBucketsForEnumerationsAndBooleans) {
  HistogramTester histograms;
  UmaHistogramEnumeration("T.Enum", Source::kFirst);
  UmaHistogramEnumeration("T.Enum", Source::kSecond);
  UmaHistogramEnumeration("T.Enum", Source::kSecond);
  // kNone was not recorded, so its bucket is absent from the list, yet asking for it by value
  // gives 0.
  EXPECT_THAT(histograms.GetAllSamples("T.Enum"),
              ElementsAre(Bucket(1, 1), Bucket(2, 2)));
  histograms.ExpectBucketCount("T.Enum", Source::kNone, 0);

  UmaHistogramExactLinear("T.Linear", 3, 4);
  UmaHistogramExactLinear("T.Linear", 4, 4);   // Overflow.
  UmaHistogramExactLinear("T.Linear", 90, 4);  // Same overflow bucket.
  UmaHistogramExactLinear("T.Linear", -5, 4);  // Underflow, bucket 0.
  // Buckets are reported by lower bound, so 4 and 90 merge under 4 and -5 appears as 0.
  EXPECT_THAT(histograms.GetAllSamples("T.Linear"),
              ElementsAre(Bucket(0, 1), Bucket(3, 1), Bucket(4, 2)));

  UmaHistogramBoolean("T.Bool", true);
  UmaHistogramBoolean("T.Bool", false);
  UmaHistogramBoolean("T.Bool", true);
  histograms.ExpectBucketCount("T.Bool", true, 2);
  histograms.ExpectBucketCount("T.Bool", false, 1);
  histograms.ExpectTotalCount("T.Bool", 3);

  UmaHistogramPercentage("T.Percent", 100);
  // One past the top percentage lands in the overflow bucket, whose lower bound is 101.
  UmaHistogramPercentage("T.Percent", 101);
  EXPECT_THAT(histograms.GetAllSamples("T.Percent"),
              ElementsAre(Bucket(100, 1), Bucket(101, 1)));

  // A sparse histogram keeps a negative value as its own key, where a bucketed one would count it
  // under 0.
  UmaHistogramSparse("T.Sparse", -7);
  UmaHistogramSparse("T.Sparse", 1 << 30);
  EXPECT_THAT(histograms.GetAllSamples("T.Sparse"),
              ElementsAre(Bucket(-7, 1), Bucket(1 << 30, 1)));
}

TEST(HistogramTest, LinearRangesOfExplicitShape) {
  auto* histogram = static_cast<Histogram*>(LinearHistogram::FactoryGet(
      "T.Sync", 1, 3, 4, HistogramBase::kUmaTargetedHistogramFlag));
  // Four buckets need five boundaries, the last closing the overflow bucket.
  EXPECT_THAT(histogram->ranges(), ElementsAre(0, 1, 2, 3, INT32_MAX));
  EXPECT_EQ(histogram->flags(), HistogramBase::kUmaTargetedHistogramFlag);
  // Flags are not part of the shape, so a call with other flags returns the same object without a
  // failure.
  EXPECT_EQ(LinearHistogram::FactoryGet("T.Sync", 1, 3, 4, 0), histogram);
}

// One row of requested arguments, with the bucket count expected after adjustment.
struct ExponentialShape {
  const char* name;
  int min;
  int max;
  size_t buckets;
  size_t adjusted_buckets;  // At most max - min + 2.
};

class ExponentialRangesTest
    : public ::testing::TestWithParam<ExponentialShape> {};

// Checks the properties any exponential shape must keep, not exact boundaries, which depend on
// rounding.
TEST_P(ExponentialRangesTest, SpanMinimumToMaximumStrictlyIncreasing) {
  const ExponentialShape& shape = GetParam();
  auto* histogram = static_cast<Histogram*>(Histogram::FactoryGet(
      shape.name, shape.min, shape.max, shape.buckets, 0));
  const std::vector<HistogramBase::Sample>& ranges = histogram->ranges();
  const size_t n = shape.adjusted_buckets;
  // Maximum below INT32_MAX, which closes the overflow bucket.
  const int max = std::min(shape.max, INT32_MAX - 1);
  ASSERT_EQ(histogram->bucket_count(), n);
  ASSERT_EQ(ranges.size(), n + 1);
  EXPECT_EQ(ranges[0], 0);
  EXPECT_EQ(ranges[1], std::max(shape.min, 1));  // Minimum at least 1.
  // The last boundary before the closing one must hit the maximum exactly, even after low steps
  // were forced up by one.
  EXPECT_EQ(ranges[n - 1], max);
  EXPECT_EQ(ranges[n], INT32_MAX);
  for (size_t i = 1; i < ranges.size(); ++i) {
    EXPECT_LT(ranges[i - 1], ranges[i]) << "at " << i;
  }
  // Every sample lands in the bucket whose bounds hold it.
  for (HistogramBase::Sample s : {0, shape.min, max - 1, max}) {
    HistogramBase::Sample min = histogram->BucketMinFor(s);
    EXPECT_LE(min, s);
    // A lower bound belongs to the bucket it opens. A search that placed equal values one bucket
    // too low would fail here.
    EXPECT_EQ(histogram->BucketMinFor(min), min);
  }
  // INT32_MAX equals the closing boundary but must still count in the overflow bucket.
  EXPECT_EQ(histogram->BucketMinFor(INT32_MAX), max);
}

// Dense needs forced steps of one at the low end. Tight asks for 20 buckets but 5 to 10 allows
// only 7. ZeroMin raises the minimum to 1 and the count from 2 to 3, giving 0, 1, 50, INT32_MAX.
// Huge lowers the maximum by one and hits the bucket cap.
INSTANTIATE_TEST_SUITE_P(
    Shapes,
    ExponentialRangesTest,
    ::testing::Values(ExponentialShape{"T.Exp.Times", 1, 10000, 50, 50},
                      ExponentialShape{"T.Exp.Micro", 1, 1000000, 50, 50},
                      ExponentialShape{"T.Exp.Dense", 1, 100, 50, 50},
                      ExponentialShape{"T.Exp.Memory", 1000, 500000, 50, 50},
                      ExponentialShape{"T.Exp.Tight", 5, 10, 20, 7},
                      ExponentialShape{"T.Exp.ZeroMin", 0, 50, 2, 3},
                      ExponentialShape{"T.Exp.Huge", 1, INT32_MAX, 1 << 30,
                                       10002}));

TEST(HistogramTest, TimesAreWholeMillisecondsClampedToTheRange) {
  HistogramTester histograms;
  UmaHistogramTimes("T.Times", Microseconds(2999));  // 2 ms.
  UmaHistogramTimes("T.Times", Seconds(20));         // Overflow.
  UmaHistogramTimes("T.Times", Milliseconds(-3));    // Underflow.
  // The largest duration must clamp to INT32_MAX; a wrapped value could land in another bucket.
  UmaHistogramTimes("T.Times", TimeDelta::Max());
  // 2999 microseconds are cut to 2 ms, not rounded to 3, and at this low end 2 and 3 have separate
  // buckets.
  histograms.ExpectTimeBucketCount("T.Times", Milliseconds(2), 1);
  // The 20 s sample and the maximal one share the bucket that starts at 10 s.
  histograms.ExpectTimeBucketCount("T.Times", Seconds(10), 2);
  histograms.ExpectBucketCount("T.Times", 0, 1);

  // In milliseconds this sample would be 0; the count under 1 shows that the microsecond path is
  // used.
  UmaHistogramCustomMicrosecondsTimes("T.Micros", Microseconds(1),
                                      Microseconds(1), Seconds(1), 50);
  histograms.ExpectUniqueSample("T.Micros", 1, 1);

  UmaHistogramMediumTimes("T.Medium", Minutes(1));
  UmaHistogramLongTimes("T.Long", Minutes(30));
  histograms.ExpectTotalCount("T.Medium", 1);
  histograms.ExpectTotalCount("T.Long", 1);
  // The bucket's lower bound can be at most the sample itself, 1800000 ms, hence the strict
  // comparison with one more.
  EXPECT_LT(histograms.GetAllSamples("T.Long")[0].min, 30 * 60 * 1000 + 1);
}

TEST(HistogramTesterTest, SeesOnlySamplesSinceConstruction) {
  // Recorded before the tester exists, so it must not show in the counts below, although the
  // histogram itself keeps it.
  UmaHistogramCounts100("T.Since", 5);
  HistogramTester histograms;
  histograms.ExpectTotalCount("T.Since", 0);
  EXPECT_TRUE(histograms.GetAllSamples("T.Since").empty());
  UmaHistogramCounts100("T.Since", 5);
  // The histogram now holds two samples of 5, but only the one made after construction counts.
  histograms.ExpectUniqueSample("T.Since", 5, 1);
  // A name that was never registered reads as zero instead of failing.
  histograms.ExpectTotalCount("T.NeverRecorded", 0);
  EXPECT_EQ(histograms.GetBucketCount("T.NeverRecorded", 1), 0);
}

// EXPECT_NONFATAL_FAILURE passes only if the statement reports a single non-fatal failure
// containing the given text, so this tests the tester itself.
TEST(HistogramTesterTest, ReportsMismatches) {
  HistogramTester histograms;
  UmaHistogramCounts1000("T.Mismatch", 10);
  UmaHistogramCounts1000("T.Mismatch", 500);
  // The count for 10 is right, but the sample of 500 in another bucket breaks uniqueness.
  EXPECT_NONFATAL_FAILURE(histograms.ExpectUniqueSample("T.Mismatch", 10, 1),
                          "all samples");
  EXPECT_NONFATAL_FAILURE(histograms.ExpectBucketCount("T.Mismatch", 10, 2),
                          "bucket of 10");
  EXPECT_NONFATAL_FAILURE(histograms.ExpectTotalCount("T.Mismatch", 1),
                          "T.Mismatch");
}

TEST(HistogramTest, MacrosRecordTheSameShapes) {
  HistogramTester histograms;
  UMA_HISTOGRAM_BOOLEAN("T.M.Bool", true);
  UMA_HISTOGRAM_ENUMERATION("T.M.Enum", Source::kSecond);
  // Takes the overload with a boundary, with plain integers; the line above takes the one that
  // reads kMaxValue.
  UMA_HISTOGRAM_ENUMERATION("T.M.EnumMax", 7, 8);
  UMA_HISTOGRAM_EXACT_LINEAR("T.M.Linear", 2, 5);
  UMA_HISTOGRAM_COUNTS_1M("T.M.Counts", 123456);
  UMA_HISTOGRAM_CUSTOM_TIMES("T.M.Custom", Milliseconds(40), Milliseconds(1),
                             Seconds(10), 50);
  UMA_HISTOGRAM_MEMORY_KB("T.M.Memory", 4000);
  histograms.ExpectUniqueSample("T.M.Bool", true, 1);
  histograms.ExpectUniqueSample("T.M.Enum", Source::kSecond, 1);
  histograms.ExpectUniqueSample("T.M.EnumMax", 7, 1);
  histograms.ExpectUniqueSample("T.M.Linear", 2, 1);
  histograms.ExpectUniqueSample("T.M.Counts", 123456, 1);
  histograms.ExpectUniqueTimeSample("T.M.Custom", Milliseconds(40), 1);
  histograms.ExpectUniqueSample("T.M.Memory", 4000, 1);
  // The macro and function share a histogram: Counts1M's shape.
  UmaHistogramCounts1M("T.M.Counts", 123456);
  // The count of 2 shows that both forms reached one histogram. Differing shapes would have failed
  // in the factory.
  histograms.ExpectUniqueSample("T.M.Counts", 123456, 2);
}

// The threads may race to create both histograms as well as to add to them. A lost increment or a
// second histogram under one name would leave the totals below 4 * 2000 = 8000.
TEST(HistogramTest, RecordsFromManyThreads) {
  HistogramTester histograms;
  constexpr int kThreads = 4;
  constexpr int kSamples = 2000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // `t` is captured by value because the loop changes it while the thread runs.
    threads.emplace_back([t] {
      for (int i = 0; i < kSamples; ++i) {
        UmaHistogramExactLinear("T.Threads", t, kThreads);
        UmaHistogramSparse("T.ThreadsSparse", i % 3);
      }
    });
  }
  for (std::thread& thread : threads) {
    // All threads must finish before the counts are read, and destroying a joinable std::thread
    // would terminate the process.
    thread.join();
  }
  histograms.ExpectTotalCount("T.Threads", kThreads * kSamples);
  // Each thread records its own index, so the bucket of 3 holds the samples of the last thread
  // alone.
  histograms.ExpectBucketCount("T.Threads", 3, kSamples);
  histograms.ExpectTotalCount("T.ThreadsSparse", kThreads * kSamples);
}

TEST(HistogramDeathTest, OneNameHasOneShape) {
  // This style runs the test binary again for each death check instead of only forking, so the
  // child repeats the setup calls before it reaches the failing one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  UmaHistogramCounts100("T.Shape", 1);
  // Same kind, but a maximum of 1000 against 100.
  EXPECT_CHECK_DEATH(UmaHistogramCounts1000("T.Shape", 1));
  // Here the kinds differ, which the sparse factory detects.
  EXPECT_CHECK_DEATH(UmaHistogramSparse("T.Shape", 1));
  UmaHistogramSparse("T.ShapeSparse", 1);
  // The reverse case: the bucketed factory finds a sparse histogram and must fail without treating
  // it as a Histogram.
  EXPECT_CHECK_DEATH(UmaHistogramBoolean("T.ShapeSparse", true));
}

}  // namespace
}  // namespace base
