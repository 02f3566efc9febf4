// Test helper that sees the histogram samples recorded since it was made,
// from any thread of the process.
//
//   base::HistogramTester histograms;
//   RunCheck();
//   histograms.ExpectUniqueSample("Pelva.Palisar.AllowScriptOnce", true, 1);
//
// Samples are looked up by bucket: ExpectBucketCount(name, 7, n) counts the
// samples in the bucket that holds 7. A histogram never recorded has no
// samples. The Expect* methods report failures through GoogleTest.

#ifndef BASE_TEST_METRICS_HISTOGRAM_TESTER_H_
#define BASE_TEST_METRICS_HISTOGRAM_TESTER_H_

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/metrics/histogram_base.h"
#include "base/time/time.h"

namespace base {

// A bucket's lower bound and its number of samples.
struct Bucket {
  Bucket(HistogramBase::Sample min, HistogramBase::Count count)
      : min(min), count(count) {}
  friend bool operator==(const Bucket&, const Bucket&) = default;

  HistogramBase::Sample min;
  HistogramBase::Count count;
};

void PrintTo(const Bucket& bucket, std::ostream* os);

class HistogramTester {
 public:
  HistogramTester();
  HistogramTester(const HistogramTester&) = delete;
  HistogramTester& operator=(const HistogramTester&) = delete;
  ~HistogramTester();

  // Every sample of `name` is in the bucket of `sample`, and there are
  // `expected_count` of them.
  template <typename T>
  void ExpectUniqueSample(std::string_view name,
                          T sample,
                          HistogramBase::Count expected_count) const {
    ExpectUniqueSampleImpl(name, ToSample(sample), expected_count);
  }
  template <typename T>
  void ExpectBucketCount(std::string_view name,
                         T sample,
                         HistogramBase::Count expected_count) const {
    ExpectBucketCountImpl(name, ToSample(sample), expected_count);
  }
  void ExpectTotalCount(std::string_view name,
                        HistogramBase::Count expected_count) const;
  // As above for timing histograms in milliseconds.
  void ExpectUniqueTimeSample(std::string_view name,
                              TimeDelta sample,
                              HistogramBase::Count expected_count) const;
  void ExpectTimeBucketCount(std::string_view name,
                             TimeDelta sample,
                             HistogramBase::Count expected_count) const;

  // Non-empty buckets of `name`, by lower bound.
  std::vector<Bucket> GetAllSamples(std::string_view name) const;
  template <typename T>
  HistogramBase::Count GetBucketCount(std::string_view name, T sample) const {
    return GetBucketCountImpl(name, ToSample(sample));
  }
  HistogramBase::Count GetTotalCount(std::string_view name) const;

 private:
  template <typename T>
  static HistogramBase::Sample ToSample(T sample) {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    return static_cast<HistogramBase::Sample>(sample);
  }

  void ExpectUniqueSampleImpl(std::string_view name,
                              HistogramBase::Sample sample,
                              HistogramBase::Count expected_count) const;
  void ExpectBucketCountImpl(std::string_view name,
                             HistogramBase::Sample sample,
                             HistogramBase::Count expected_count) const;
  HistogramBase::Count GetBucketCountImpl(std::string_view name,
                                          HistogramBase::Sample sample) const;
  // Samples of `name` since construction, by bucket lower bound.
  std::map<HistogramBase::Sample, HistogramBase::Count> Delta(
      std::string_view name) const;

  std::map<std::string,
           std::map<HistogramBase::Sample, HistogramBase::Count>,
           std::less<>>
      baseline_;
};

}  // namespace base

#endif  // BASE_TEST_METRICS_HISTOGRAM_TESTER_H_
