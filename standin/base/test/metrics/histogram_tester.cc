/*
 * Checks histogram samples by difference: the constructor stores a snapshot of the registered
 * histograms, and each query subtracts that baseline from a new snapshot. Delta() does the
 * subtraction, and the counting and expectation methods build on it. Histograms are process-wide
 * and are not reset, so samples recorded before the tester existed are cancelled out rather than
 * removed.
 */
#include "base/test/metrics/histogram_tester.h"

#include <stdint.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "base/metrics/statistics_recorder.h"

namespace base {
namespace {

using Sample = HistogramBase::Sample;
using Count = HistogramBase::Count;

Count Total(const std::map<Sample, Count>& samples) {
  Count total = 0;
  for (const auto& [min, count] : samples) {
    total += count;
  }
  return total;
}

// Clamps instead of letting the cast wrap: 30 days is 2,592,000,000 ms, above INT32_MAX, and
// becomes 2,147,483,647.
Sample Milliseconds(TimeDelta delta) {
  return static_cast<Sample>(
      std::clamp<int64_t>(delta.InMilliseconds(), INT32_MIN, INT32_MAX));
}

}  // namespace

void PrintTo(const Bucket& bucket, std::ostream* os) {
  *os << "Bucket(" << bucket.min << ", " << bucket.count << ")";
}

// A histogram registered later has no entry in the baseline, so Delta() counts its samples from
// zero.
HistogramTester::HistogramTester() {
  for (HistogramBase* histogram : StatisticsRecorder::GetHistograms()) {
    baseline_.emplace(histogram->histogram_name(),
                      histogram->SnapshotSamples());
  }
}

HistogramTester::~HistogramTester() = default;

std::map<Sample, Count> HistogramTester::Delta(std::string_view name) const {
  HistogramBase* histogram = StatisticsRecorder::FindHistogram(name);
  if (!histogram) {
    return {};
  }
  std::map<Sample, Count> samples = histogram->SnapshotSamples();
  auto base = baseline_.find(name);
  if (base != baseline_.end()) {
    for (const auto& [min, count] : base->second) {
      // Buckets that did not change are erased, so callers see only the differences: a baseline of
      // {5: 2, 10: 1} and a snapshot of {5: 3, 10: 1} leave {5: 1}.
      if ((samples[min] -= count) == 0) {
        samples.erase(min);
      }
    }
  }
  return samples;
}

void HistogramTester::ExpectUniqueSampleImpl(std::string_view name,
                                             Sample sample,
                                             Count expected_count) const {
  std::map<Sample, Count> samples = Delta(name);
  Count in_bucket = GetBucketCountImpl(name, sample);
  EXPECT_EQ(in_bucket, expected_count)
      << "histogram \"" << name << "\": samples in the bucket of " << sample;
  // Catches samples in other buckets, which the first check cannot see: with one sample in the
  // expected bucket and one elsewhere, the first check passes for a count of 1 and this one fails
  // with 2.
  EXPECT_EQ(Total(samples), expected_count)
      << "histogram \"" << name << "\": all samples (unique sample " << sample
      << " expected)";
}

void HistogramTester::ExpectBucketCountImpl(std::string_view name,
                                            Sample sample,
                                            Count expected_count) const {
  EXPECT_EQ(GetBucketCountImpl(name, sample), expected_count)
      << "histogram \"" << name << "\": samples in the bucket of " << sample;
}

void HistogramTester::ExpectTotalCount(std::string_view name,
                                       Count expected_count) const {
  EXPECT_EQ(GetTotalCount(name), expected_count)
      << "histogram \"" << name << "\": all samples";
}

void HistogramTester::ExpectUniqueTimeSample(std::string_view name,
                                             TimeDelta sample,
                                             Count expected_count) const {
  ExpectUniqueSampleImpl(name, Milliseconds(sample), expected_count);
}

void HistogramTester::ExpectTimeBucketCount(std::string_view name,
                                            TimeDelta sample,
                                            Count expected_count) const {
  ExpectBucketCountImpl(name, Milliseconds(sample), expected_count);
}

std::vector<Bucket> HistogramTester::GetAllSamples(
    std::string_view name) const {
  std::vector<Bucket> buckets;
  for (const auto& [min, count] : Delta(name)) {
    buckets.emplace_back(min, count);
  }
  return buckets;
}

Count HistogramTester::GetBucketCountImpl(std::string_view name,
                                          Sample sample) const {
  HistogramBase* histogram = StatisticsRecorder::FindHistogram(name);
  if (!histogram) {
    return 0;
  }
  std::map<Sample, Count> samples = Delta(name);
  // Delta() is keyed by lower bounds, so the sample must be mapped to its bucket first: if the
  // bucket starting at 5 holds 7, a query for 7 looks up 5.
  auto it = samples.find(histogram->BucketMinFor(sample));
  return it == samples.end() ? 0 : it->second;
}

Count HistogramTester::GetTotalCount(std::string_view name) const {
  return Total(Delta(name));
}

}  // namespace base
